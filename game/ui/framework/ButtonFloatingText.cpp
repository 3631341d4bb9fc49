// Floating button label.
#include "game/ui/framework/ButtonFloatingText.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace DEV::Scripts::UI {

// Plays a label that rises while fading in and then fades out. Awake must record the height and
// colour before ResetToDefault makes the text transparent, because Show fades towards the recorded
// colour. The end of the rise starts the fade out, whose handle in showAnimation holds off further
// calls to Show while it is active.
void ButtonFloatingText::Awake() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    text = GetComponent<Engine::Text>();
    if (rectTransform) rectHeightOnStart = rectTransform->rect().height;
    if (text) textColorOnStart = text->color();
    transparentTextColor = textColorOnStart;
    transparentTextColor.a = 0;
    ResetToDefault();
}

void ButtonFloatingText::ResetToDefault() {
    // With a recorded height of 40 the label waits at -40; its horizontal position is kept.
    if (rectTransform)
        rectTransform->SetAnchoredPosition({rectTransform->anchoredPosition().x, -rectHeightOnStart});
    if (text) text->SetColor(transparentTextColor);
}

void ButtonFloatingText::Show() {
    // This handle is set only when a rise completes, so a rise in progress is not caught here and
    // is restarted below.
    if (Engine::Tween* fade = showAnimation.Get(); fade && fade->IsActive()) return;
    if (!rectTransform || !text) return;
    // A show during the rise starts over instead of stacking a second rise and fade.
    if (Engine::Tween* t = _slide.Get()) t->Kill(false);
    if (Engine::Tween* t = _fadeIn.Get()) t->Kill(false);
    ResetToDefault();
    _fadeIn = Engine::DOColor(text, textColorOnStart, slideOutDuration)->SetUpdate(true);
    _slide = Engine::DOAnchorPosY(rectTransform, slideOutYPosition, slideOutDuration)
                 ->SetUpdate(true)
                 ->OnComplete([this] {
                     showAnimation = Engine::DOColor(text, transparentTextColor, fadeOutDuration)
                                         ->SetDelay(fadeOutDelay)
                                         ->SetUpdate(true);
                 });
}

}  // namespace DEV::Scripts::UI

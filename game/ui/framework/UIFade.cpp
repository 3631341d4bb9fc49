// Group fades.
#include "game/ui/framework/UIFade.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace DEV::Scripts::UI {

// Tweens a canvas group's opacity between two set values; Play and Hide share one tween handle, so
// a new fade replaces the last.
void UIFade::Awake() {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    ResetFrom();
}

void UIFade::ResetFrom() {
    if (canvasGroup) canvasGroup->SetAlpha(fadeFrom);
}

void UIFade::ResetTo() {
    if (canvasGroup) canvasGroup->SetAlpha(fadeTo);
}

void UIFade::FadeTo(float alpha, float seconds) {
    // Completing the old fade puts the opacity at its end value, so the next starts there, not
    // part-way.
    if (Engine::Tween* running = _tween.Get()) running->Kill(true);
    if (!canvasGroup) return;
    _tween = Engine::DOFade(canvasGroup, alpha, seconds)->SetEase(ease)->SetUpdate(true);
}

void UIFade::Play() {
    FadeTo(fadeTo, duration);
}

void UIFade::Hide() {
    FadeTo(fadeFrom, duration * 0.5f);
}

}  // namespace DEV::Scripts::UI

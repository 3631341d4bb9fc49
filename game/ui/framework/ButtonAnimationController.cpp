// Button press feedback.
#include "game/ui/framework/ButtonAnimationController.h"

#include "engine/anim/TransformTweens.h"
#include "engine/ui/Button.h"

namespace DEV::Scripts::UI {

// Turns pointer events into scale tweens on a button's content, ignoring them while the button is
// missing or not interactable. Press and release update the pressed flag, re-entry reads it, and
// SetPressedAnimation keeps the handle of the latest tween so that the next one can replace it.
void ButtonAnimationController::Awake() {
    if (!button) button = GetComponent<Engine::Button>();
    if (!content) content = transform();
}

bool ButtonAnimationController::Interactable() const {
    const Engine::Button* b = button.Get();
    return b && b->IsInteractable();
}

void ButtonAnimationController::OnPointerDown(Engine::PointerEventData&) {
    if (!Interactable()) return;
    pressed = true;
    SetPressedAnimation(true);
}

void ButtonAnimationController::OnPointerUp(Engine::PointerEventData&) {
    if (!Interactable()) return;
    pressed = false;
    SetPressedAnimation(false);
}

void ButtonAnimationController::OnPointerExit(Engine::PointerEventData&) {
    if (!Interactable()) return;
    // The pressed flag stays set here, so sliding back onto the button shrinks it again.
    SetPressedAnimation(false);
}

void ButtonAnimationController::OnPointerEnter(Engine::PointerEventData&) {
    if (!Interactable()) return;
    if (pressed) SetPressedAnimation(true);
}

void ButtonAnimationController::SetPressedAnimation(bool value) {
    // The old tween must go first, or two tweens would write the same scale.
    if (Engine::Tween* running = pressedAnimation.Get()) running->Kill(false);
    Engine::Transform* t = content.Get();
    if (!t) return;
    pressedAnimation =
        Engine::DOScale(t, value ? pressedScale : normalScale, animationDuration)->SetUpdate(true);
}

}  // namespace DEV::Scripts::UI

// Pop-in and pop-out. Hide goes to zero rather than scaleFrom, so a content authored to start slightly
// enlarged still disappears completely.
#include "game/ui/framework/UIScale.h"

#include "engine/anim/TransformTweens.h"

namespace DEV::Scripts::UI {

void UIScale::Awake() {
    if (useThisTransform) content = transform();
    ResetToDefault();
}

void UIScale::ResetToDefault() {
    _isActive = false;
    if (Engine::Transform* t = content.Get()) t->SetLocalScale(scaleFrom);
}

void UIScale::Play() {
    if (Engine::Tween* running = _tween.Get()) running->Kill(false);
    _isActive = true;
    Engine::Transform* t = content.Get();
    if (!t) return;
    t->SetLocalScale(scaleFrom);
    _tween = Engine::DOScale(t, scaleTo, duration)->SetEase(ease)->SetUpdate(true);
}

void UIScale::Hide() {
    if (Engine::Tween* running = _tween.Get()) running->Kill(false);
    _isActive = false;
    Engine::Transform* t = content.Get();
    if (!t) return;
    _tween = Engine::DOScale(t, Engine::Vector3::zero(), duration * 0.5f)->SetUpdate(true);
}

}  // namespace DEV::Scripts::UI

// The tutorial overlay. Fades run on real time: the rage tutorial slows game time to a tenth, and the dimming
// must still arrive at once.
#include "game/ui/screens/TutorialCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace DEV::Scripts::UI {

void TutorialCanvas::Awake() {
    if (!_image) _image = GetComponent<Engine::Image>();
    Rest();
}

Engine::Transform* TutorialCanvas::Parent() const {
    return _parent ? _parent : transform();
}

bool TutorialCanvas::IsShown() const {
    return _image && _image->raycastTarget();
}

void TutorialCanvas::FadeTo(float alpha, float duration) {
    if (Engine::Tween* running = _fade.Get()) running->Kill(false);
    _fade.Reset();
    if (!_image) return;
    if (duration <= 0) {
        Engine::Color c = _image->color();
        c.a = alpha;
        _image->SetColor(c);
        return;
    }
    _fade = Engine::DOFade(_image, alpha, duration)->SetUpdate(true);
}

void TutorialCanvas::Show(float duration, float alpha) {
    // The overlay object may be authored inactive; a tutorial needs it drawn.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (_image) _image->SetRaycastTarget(true);
    FadeTo(alpha, duration);
}

void TutorialCanvas::Hide(float duration) {
    if (_image) _image->SetRaycastTarget(false);
    FadeTo(0.0f, duration);
}

void TutorialCanvas::Rest() {
    if (_image) _image->SetRaycastTarget(false);
    FadeTo(0.0f, 0.0f);
}

void TutorialCanvas::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<TutorialCanvas>("TutorialCanvas")
        .Field("_parent", &TutorialCanvas::_parent)
        .Field("_image", &TutorialCanvas::_image)
        .Method("Rest", &TutorialCanvas::Rest);
}

}  // namespace DEV::Scripts::UI

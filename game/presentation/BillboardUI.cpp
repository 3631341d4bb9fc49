// Facing the camera's way rather than its position: every label on screen keeps the same slant.
#include "game/presentation/BillboardUI.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace DEV::Scripts::CameraService {

using Engine::BitwiseEqual;

void BillboardUI::Awake() {
    _stillKnown = false;
    if (Engine::Camera* main = Engine::Camera::main()) _mainCam = main->transform();
}

void BillboardUI::LateUpdate() {
    // While the hierarchy's version holds no transform was freed or replaced, so the label and camera that
    // last compared equal are still ours; with neither changed since, they still would.
    if (_stillKnown && !_selfWatch.changed() && !_cameraWatch.changed() &&
        _stillHierarchy == Engine::Transform::hierarchyVersion())
        return;
    // A billboard woken in the same batch as the camera can miss it at Awake; pick it up once it is there.
    if (!_mainCam) Awake();
    Engine::Transform* cam = _mainCam.Get();
    if (!cam) return;
    Engine::Transform* self = transform();
    // The turn depends only on these; when none moved since the last frame it would come out the same, so
    // the label and its subtree are left as they are (and keep their cached world matrices).
    const Facing now{self->position(), cam->rotation(),
                     self->parent() ? self->parent()->rotation() : Engine::Quaternion::identity(),
                     self->localRotation(), self->parent()};
    if (_faced && now.parent == _facing.parent && BitwiseEqual(now.position, _facing.position) &&
        BitwiseEqual(now.cameraRotation, _facing.cameraRotation) &&
        BitwiseEqual(now.parentRotation, _facing.parentRotation) &&
        BitwiseEqual(now.localRotation, _facing.localRotation)) {
        _stillHierarchy = Engine::Transform::hierarchyVersion();
        _selfWatch.Watch(self);
        _cameraWatch.Watch(cam);
        _stillKnown = true;
        return;
    }
    _stillKnown = false;
    self->LookAt(now.position + cam->forward());
    _facing = now;
    _facing.localRotation = self->localRotation();
    _faced = true;
}

void BillboardUI::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<BillboardUI>("BillboardUI");
}

}  // namespace DEV::Scripts::CameraService

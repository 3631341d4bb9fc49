// Facing the camera's way rather than its position: every label on screen keeps the same slant.
#include "game/presentation/BillboardUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace DEV::Scripts::CameraService {

void BillboardUI::Awake() {
    if (Engine::Camera* main = Engine::Camera::main()) _mainCam = main->transform();
}

void BillboardUI::LateUpdate() {
    // A billboard woken in the same batch as the camera can miss it at Awake; pick it up once it is there.
    if (!_mainCam) Awake();
    Engine::Transform* cam = _mainCam.Get();
    if (!cam) return;
    Engine::Transform* self = transform();
    self->LookAt(self->position() + cam->forward());
}

void BillboardUI::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<BillboardUI>("BillboardUI");
}

}  // namespace DEV::Scripts::CameraService

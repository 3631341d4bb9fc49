// World-space interface elements (bars and labels over characters) turned to face the same way as the camera.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::CameraService {

/// Keeps its object parallel to the main camera's view, so a flat label reads square-on everywhere on screen.
class BillboardUI : public Engine::Behaviour {
public:
    /// Keeps the main camera's transform, if a main camera exists.
    void Awake() override;
    /// After every update: look along the camera's forward direction.
    void LateUpdate() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<Engine::Transform> _mainCam;
};

}  // namespace DEV::Scripts::CameraService

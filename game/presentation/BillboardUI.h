// World-space interface elements (bars and labels over characters) turned to face the same way as the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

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
    /// What the last turn was worked out from, and the local rotation it left.
    struct Facing {
        Engine::Vector3 position;
        Engine::Quaternion cameraRotation;
        Engine::Quaternion parentRotation;
        Engine::Quaternion localRotation;
        const Engine::Transform* parent = nullptr;
    };

    /// When the last frame found nothing changed: the label, the camera and their versions then, and the
    /// hierarchy's. While they hold, nothing compared has changed.
    struct Still {
        uint64_t hierarchy = 0;
        const Engine::Transform* self = nullptr;
        const Engine::Transform* camera = nullptr;
        uint64_t selfVersion = 0;
        uint64_t cameraVersion = 0;
    };

    Engine::Handle<Engine::Transform> _mainCam;
    Facing _facing;
    bool _faced = false;
    Still _still;
    bool _stillKnown = false;
};

}  // namespace DEV::Scripts::CameraService

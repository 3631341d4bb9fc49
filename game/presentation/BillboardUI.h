// World-space interface elements (bars and labels over characters) turned to face the same way as the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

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

    // Since the last frame that found nothing changed: the hierarchy's version then, and watches on the label
    // and the camera. While the version holds and neither watch was raised, nothing compared has changed.
    // First in the object: a resting label reads nothing else, and the pass fetches its first lines early.
    bool _stillKnown = false;
    uint64_t _stillHierarchy = 0;
    Engine::TransformWatch _selfWatch, _cameraWatch;
    Engine::Handle<Engine::Transform> _mainCam;
    Facing _facing;
    bool _faced = false;
};

}  // namespace DEV::Scripts::CameraService

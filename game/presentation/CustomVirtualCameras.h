// A level's or scene's own camera choices: replacement virtual cameras for some set-ups and the points the
// set-ups follow and aim at. Applied once when the level is created.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class VirtualCamera;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::CameraService {

class CameraController;

/// Installs a level's cameras and targets into the camera service, then opens the main-menu set-up.
class CustomVirtualCameras : public Engine::Behaviour {
public:
    /// Receives the camera service.
    void Construct(CameraController* cameraController);

    /// Replacements first, then the shared point, then each single follow and look-at target.
    void Awake() override;
    /// Before the first frame: the main-menu set-up goes live.
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    CameraController* _cameraController = nullptr;
    Engine::Transform* _customPointForAll = nullptr;
    Engine::VirtualCamera* _customMainMenuCamera = nullptr;
    Engine::Transform* _customMainMenuCameraFollow = nullptr;
    Engine::Transform* _customMainMenuCameraLookAt = nullptr;
    Engine::VirtualCamera* _customGameplayCamera = nullptr;
    Engine::Transform* _customGameplayCameraFollow = nullptr;
    Engine::Transform* _customGameplayCameraLookAt = nullptr;
    Engine::VirtualCamera* _customLevelCompleteCamera = nullptr;
    Engine::Transform* _customLevelCompleteCameraFollow = nullptr;
    Engine::Transform* _customLevelCompleteCameraLookAt = nullptr;
    Engine::VirtualCamera* _customLevelFailCamera = nullptr;
    Engine::Transform* _customLevelFailCameraFollow = nullptr;
    Engine::Transform* _customLevelFailCameraLookAt = nullptr;
};

}  // namespace DEV::Scripts::CameraService

// The camera service: one real camera following prioritised virtual cameras, one set-up per screen, shakes and
// the kill-cam (a zoom of the gameplay camera with a slow motion of the whole game).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/IResetable.h"
#include "game/presentation/CameraType.h"

namespace Engine {
class Camera;
class VirtualCamera;
class CameraNoise;
}  // namespace Engine

namespace DEV::Scripts::CameraService {

/// Switches camera set-ups, shakes the gameplay camera and plays the kill-cam.
class CameraController : public Engine::Behaviour, public Korvel::IResetable {
public:
    /// Gives priority 10 to the set-up's camera and 1 to the others; leaves/enters Meta and Shop specially.
    void SetCameraActive(Korvel::CameraType cameraType);
    /// Re-aims a set-up's camera; a null follow or lookAt leaves that target as it is.
    void SetCameraTarget(Korvel::CameraType cameraType, Engine::Transform* follow, Engine::Transform* lookAt);
    /// The virtual camera of a set-up, or null.
    Engine::VirtualCamera* GetCameraByType(Korvel::CameraType cameraType) const;
    /// Makes the given camera the one used for a set-up from now on.
    void SetCameraByType(Korvel::CameraType cameraType, Engine::VirtualCamera* customVirtualCamera);
    /// Shakes the gameplay camera for shakeTimer seconds of game time at the given amplitude gain.
    void SetCameraShake(float shakeTimer, float amplitude);
    /// Starts the kill-cam if it is allowed.
    void StartCameraZoom();
    /// Ends a zoom at once: field of view back to its origin.
    void ResetZoom();
    void Reset() override;
    void SubscribeToResetEvent() override;

    /// The meta screen's camera.
    Engine::VirtualCamera* MetaCamera() const { return _metaCamera; }
    bool IsZoomEnable() const { return _isZoomEnable; }
    bool IsZoomed() const { return _isZoomed; }
    Engine::RoutineHandle ZoomCoroutine() const { return _zoomCoroutine; }
    Engine::RoutineHandle SlowMotionCoroutine() const { return _slowMotionCoroutine; }
    Korvel::CameraType CurrentCameraType() const { return _currentCameraType; }

    void Awake() override;
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(class Engine::TypeRegistry& registry);

private:
    Engine::Routine CameraZoom();
    Engine::Routine ZoomSlowMotion();
    Engine::VirtualCamera** Slot(Korvel::CameraType type);

    Engine::VirtualCamera* _mainMenuCamera = nullptr;
    Engine::VirtualCamera* _gameplayCamera = nullptr;
    Engine::VirtualCamera* _arenaLobbyCamera = nullptr;
    Engine::VirtualCamera* _metaCamera = nullptr;
    Engine::VirtualCamera* _levelCompleteCamera = nullptr;
    Engine::VirtualCamera* _levelFailCamera = nullptr;
    Engine::VirtualCamera* _shopCameraVc = nullptr;
    Engine::GameObject* _shopCamera = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Korvel::CameraType _currentCameraType = Korvel::CameraType::MainMenu;
    float _originFieldOfView = 60.0f;
    float _zoomDuration = 2.0f;
    float _zoomSpeed = 5.0f;
    float _zoomFieldOfView = 45.0f;
    float _zoomCooldown = 7.5f;
    float _shakeTimer = 0.0f;
    bool _isZoomEnable = true;
    bool _isZoomed = false;
    Engine::CameraNoise* _channelPerlin = nullptr;
    Engine::RoutineHandle _zoomCoroutine;
    Engine::RoutineHandle _slowMotionCoroutine;
};

}  // namespace DEV::Scripts::CameraService

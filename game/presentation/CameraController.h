// The camera service: one real camera following prioritised virtual cameras, one set-up per screen, shakes
// and the kill-cam (a zoom of the gameplay camera with a slow motion of the whole game).
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/IResetable.h"
#include "game/presentation/CameraType.h"

namespace Engine {
class Camera;
class VirtualCamera;
class CameraNoise;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::CameraService {

/// Switches camera set-ups, shakes the gameplay camera and plays the kill-cam.
class CameraController : public Engine::Behaviour, public Korvel::IResetable {
public:
    /// Number of set-ups (CameraType values 0..6).
    static constexpr int kCameraTypeCount = 7;
    /// Priority of the live set-up's camera.
    static constexpr int kActivePriority = 10;
    /// Priority of every other set-up's camera.
    static constexpr int kIdlePriority = 1;
    /// The physics step outside slow motion, seconds.
    static constexpr float kNormalFixedDeltaTime = 0.02f;
    /// How fast game time runs during a kill-cam.
    static constexpr float kSlowMotionTimeScale = 0.3f;

    /// Gives priority 10 to the set-up's camera and 1 to the others; leaves/enters Meta and Shop specially.
    /// Throws std::out_of_range naming "cameraType" for a value outside 0..6 (after lowering every camera).
    void SetCameraActive(Korvel::CameraType cameraType);
    /// Re-aims a set-up's camera; a null follow or lookAt leaves that target as it is. Unknown types are
    /// ignored.
    void SetCameraTarget(Korvel::CameraType cameraType, Engine::Transform* follow, Engine::Transform* lookAt);
    /// The virtual camera of a set-up, or null (also for unknown types).
    Engine::VirtualCamera* GetCameraByType(Korvel::CameraType cameraType) const;
    /// Makes the given camera the one used for a set-up from now on; unknown types are ignored. Once the
    /// given camera is destroyed (its level unloaded) the scene's own camera for that set-up serves again.
    void SetCameraByType(Korvel::CameraType cameraType, Engine::VirtualCamera* customVirtualCamera);
    /// Shakes the gameplay camera for shakeTimer seconds of game time at the given amplitude gain.
    void SetCameraShake(float shakeTimer, float amplitude);
    /// Starts the kill-cam if it is allowed.
    void StartCameraZoom();
    /// Ends a zoom at once: field of view back to its origin.
    void ResetZoom();
    /// On the Reset event: gameplay camera to priority 1, main-menu camera to 10; the set-up is unchanged.
    void Reset() override;
    /// Subscribes Reset to the Reset event.
    void SubscribeToResetEvent() override;

    /// The meta screen's camera.
    Engine::VirtualCamera* MetaCamera() const { return GetCameraByType(Korvel::CameraType::Meta); }
    /// False from the start of a kill-cam until its cooldown ends.
    bool IsZoomEnable() const { return _isZoomEnable; }
    /// True from the start of a kill-cam until its field of view snaps back.
    bool IsZoomed() const { return _isZoomed; }
    /// The zoom routine of the last kill-cam.
    Engine::RoutineHandle ZoomCoroutine() const { return _zoomCoroutine; }
    /// The slow-motion routine of the last kill-cam (the rage tutorial stops it to take over the time scale).
    Engine::RoutineHandle SlowMotionCoroutine() const { return _slowMotionCoroutine; }
    /// The set-up last made active.
    Korvel::CameraType CurrentCameraType() const { return _currentCameraType; }
    /// The gameplay camera's field of view outside a zoom, degrees.
    float OriginFieldOfView() const { return _originFieldOfView; }
    /// Seconds of game time left of the running shake (0 or less when none runs).
    float ShakeTimer() const { return _shakeTimer; }

    /// Takes the main camera and the gameplay camera's field of view; subscribes to the Reset event.
    void Awake() override;
    /// Counts a running shake down on game time and silences the noise when it is over.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine CameraZoom();
    Engine::Routine ZoomSlowMotion();
    /// The scene's own camera slot of a set-up, or null for unknown types.
    const Engine::Handle<Engine::VirtualCamera>* DefaultSlot(Korvel::CameraType type) const;
    /// Whether any set-up other than `except` currently uses the camera.
    bool UsedByOtherType(const Engine::VirtualCamera* camera, Korvel::CameraType except) const;
    Engine::Camera* MainCamera();
    /// The camera of the gameplay set-up, with the zoom origin and the shake noise kept to it.
    Engine::VirtualCamera* GameplayCamera();

    Engine::Handle<Engine::VirtualCamera> _mainMenuCamera;
    Engine::Handle<Engine::VirtualCamera> _gameplayCamera;
    Engine::Handle<Engine::VirtualCamera> _arenaLobbyCamera;
    Engine::Handle<Engine::VirtualCamera> _metaCamera;
    Engine::Handle<Engine::VirtualCamera> _levelCompleteCamera;
    Engine::Handle<Engine::VirtualCamera> _levelFailCamera;
    Engine::Handle<Engine::VirtualCamera> _shopCameraVc;
    // Replacements installed by levels, by set-up; a destroyed one reads null and the scene's camera serves.
    std::array<Engine::Handle<Engine::VirtualCamera>, kCameraTypeCount> _customCameras;
    Engine::Handle<Engine::GameObject> _shopCamera;
    Engine::Handle<Engine::Camera> _mainCamera;
    Korvel::CameraType _currentCameraType = Korvel::CameraType::MainMenu;
    float _originFieldOfView = 60.0f;
    // The camera _originFieldOfView and _channelPerlin belong to.
    Engine::Handle<Engine::VirtualCamera> _originCamera;
    float _zoomDuration = 2.0f;
    float _zoomSpeed = 5.0f;
    float _zoomFieldOfView = 45.0f;
    float _zoomCooldown = 7.5f;
    float _shakeTimer = 0.0f;
    bool _isZoomEnable = true;
    bool _isZoomed = false;
    Engine::Handle<Engine::CameraNoise> _channelPerlin;
    Engine::RoutineHandle _zoomCoroutine;
    Engine::RoutineHandle _slowMotionCoroutine;
};

}  // namespace DEV::Scripts::CameraService

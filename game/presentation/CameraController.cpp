// Camera set-ups by screen, shakes and the kill-cam, on the engine's virtual cameras.
#include "game/presentation/CameraController.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/EventManager.h"

namespace DEV::Scripts::CameraService {

using Engine::Handle;
using Engine::VirtualCamera;
using Korvel::CameraType;

namespace {
// Decides which virtual camera is live by priority: each set-up resolves through GetCameraByType,
// and SetCameraActive raises the chosen camera above the rest. Zoom and shake share the state that
// GameplayCamera keeps, namely the resting field of view and the noise of the camera now serving
// gameplay, so code touching either calls it first. The kill-cam is two routines started side by
// side, one moving the lens and one slowing time. _isZoomEnable keeps a second kill-cam from
// starting before the first has finished its cooldown.
bool IsKnown(CameraType type) {
    const auto v = static_cast<int32_t>(type);
    return v >= 0 && v < CameraController::kCameraTypeCount;
}
}  // namespace

// A null result means an unknown type; a known set-up without a camera still returns its slot,
// whose handle then reads null.
const Handle<VirtualCamera>* CameraController::DefaultSlot(CameraType type) const {
    switch (type) {
        case CameraType::MainMenu:
            return &_mainMenuCamera;
        case CameraType::Gameplay:
            return &_gameplayCamera;
        case CameraType::Meta:
            return &_metaCamera;
        case CameraType::Shop:
            return &_shopCameraVc;
        case CameraType::LevelComplete:
            return &_levelCompleteCamera;
        case CameraType::LevelFail:
            return &_levelFailCamera;
        case CameraType::ArenaLobby:
            return &_arenaLobbyCamera;
    }
    return nullptr;
}

VirtualCamera* CameraController::GetCameraByType(CameraType cameraType) const {
    // Guards both the array index and the dereference of DefaultSlot's result: 7, for example,
    // would be past the end of _customCameras and has no slot.
    if (!IsKnown(cameraType)) return nullptr;
    // A level's replacement serves while it lives; after its level is gone the scene's own camera is back.
    if (VirtualCamera* custom = _customCameras[static_cast<size_t>(cameraType)].Get()) return custom;
    // Relies on DefaultSlot having a case for each value IsKnown accepts, so a new set-up needs a
    // case there as well as a higher kCameraTypeCount.
    return DefaultSlot(cameraType)->Get();
}

bool CameraController::UsedByOtherType(const VirtualCamera* camera, CameraType except) const {
    for (int i = 0; i < kCameraTypeCount; ++i) {
        const auto type = static_cast<CameraType>(i);
        // Compares the cameras serving now, so a scene camera hidden behind a level's replacement
        // does not count as used.
        if (type != except && GetCameraByType(type) == camera) return true;
    }
    return false;
}

Engine::Camera* CameraController::MainCamera() {
    // Taken when the controller wakes; looked up again if the main camera woke after it.
    if (!_mainCamera) _mainCamera = Engine::Camera::main();
    return _mainCamera.Get();
}

VirtualCamera* CameraController::GameplayCamera() {
    VirtualCamera* cam = GetCameraByType(CameraType::Gameplay);
    // Also keeps the origin from being read again during a zoom, when the lens holds a zoomed
    // angle rather than the resting one.
    if (cam == _originCamera.Get()) return cam;
    // The gameplay set-up changed hands (a level's camera came or went). The zoom snaps back to each camera's
    // own field of view, and a running shake moves over to the new camera's noise.
    if (VirtualCamera* old = _originCamera.Get(); old && _isZoomed)
        old->lens().fieldOfView = _originFieldOfView;
    _originCamera = cam;
    if (cam) _originFieldOfView = cam->lens().fieldOfView;
    Engine::CameraNoise* noise = cam ? cam->GetComponent<Engine::CameraNoise>() : nullptr;
    if (Engine::CameraNoise* old = _channelPerlin.Get(); old && old != noise && _shakeTimer > 0) {
        if (noise) noise->SetAmplitudeGain(old->amplitudeGain());
        // Update silences only the noise in _channelPerlin, so the old camera would go on shaking
        // if its gain were left up.
        old->SetAmplitudeGain(0);
    }
    _channelPerlin = noise;
    return cam;
}

void CameraController::Awake() {
    _mainCamera = Engine::Camera::main();
    // Called for its side effect: _originCamera starts out null, so this first call records the
    // gameplay camera's field of view and noise.
    GameplayCamera();
    SubscribeToResetEvent();
}

void CameraController::SubscribeToResetEvent() {
    Korvel::EventManager::Subscribe(Korvel::EventName::Reset, this, &CameraController::Reset);
}

void CameraController::Reset() {
    // Lowered first, so a camera serving both set-ups ends at 10 and not at 1.
    if (VirtualCamera* gameplay = GetCameraByType(CameraType::Gameplay)) gameplay->SetPriority(kIdlePriority);
    if (VirtualCamera* mainMenu = GetCameraByType(CameraType::MainMenu))
        mainMenu->SetPriority(kActivePriority);
}

void CameraController::SetCameraActive(CameraType cameraType) {
    // Others first, so a camera shared by two set-ups ends up live when one of them is chosen.
    for (int i = 0; i < kCameraTypeCount; ++i) {
        const auto type = static_cast<CameraType>(i);
        if (type == cameraType) continue;
        if (VirtualCamera* cam = GetCameraByType(type)) cam->SetPriority(kIdlePriority);
    }
    if (VirtualCamera* chosen = GetCameraByType(cameraType)) chosen->SetPriority(kActivePriority);
    // Thrown before the switches below, so _currentCameraType and the Meta and Shop states stay as
    // they were.
    if (!IsKnown(cameraType)) throw std::out_of_range("cameraType");

    Engine::Camera* mainCamera = MainCamera();
    // The old set-up is left before the new one is entered. Choosing Shop while in Shop switches
    // its object off and on again; the other way round it would end up off.
    switch (_currentCameraType) {
        case CameraType::Meta:
            if (mainCamera) mainCamera->SetOrthographic(false);
            break;
        case CameraType::Shop:
            if (Engine::GameObject* shop = _shopCamera.Get()) shop->SetActive(false);
            break;
        default:
            break;
    }
    switch (cameraType) {
        case CameraType::Meta:
            if (mainCamera) mainCamera->SetOrthographic(true);
            break;
        case CameraType::Shop:
            if (Engine::GameObject* shop = _shopCamera.Get()) shop->SetActive(true);
            break;
        default:
            break;
    }
    _currentCameraType = cameraType;
}

void CameraController::SetCameraTarget(CameraType cameraType, Engine::Transform* follow,
                                       Engine::Transform* lookAt) {
    // Targets go to the camera serving now. SetCameraByType hands over only the priority, so a
    // replacement has to be installed before it is aimed.
    VirtualCamera* cam = GetCameraByType(cameraType);
    if (!cam) return;
    if (follow) cam->SetFollow(follow);
    if (lookAt) cam->SetLookAt(lookAt);
}

void CameraController::SetCameraByType(CameraType cameraType, VirtualCamera* customVirtualCamera) {
    if (!IsKnown(cameraType)) return;
    // Read before the slot is overwritten, since its priority is passed on below.
    VirtualCamera* previous = GetCameraByType(cameraType);
    _customCameras[static_cast<size_t>(cameraType)] = customVirtualCamera;
    VirtualCamera* now = GetCameraByType(cameraType);
    if (!previous || previous == now) return;
    // The new camera takes over the set-up's standing; the one left out would otherwise keep its priority and
    // could stay live over every later set-up.
    if (now) now->SetPriority(previous->priority());
    // If a live gameplay camera at 10 is replaced, the new one gets 10 and the old one drops to 1,
    // unless another set-up still resolves to the old one.
    if (!UsedByOtherType(previous, cameraType)) previous->SetPriority(kIdlePriority);

    // Moves a running shake and the zoom origin over now instead of at the next use.
    if (cameraType == CameraType::Gameplay) GameplayCamera();
}

void CameraController::SetCameraShake(float shakeTimer, float amplitude) {
    GameplayCamera();
    if (Engine::CameraNoise* noise = _channelPerlin.Get()) noise->SetAmplitudeGain(amplitude);
    // Replaces the time left rather than adding to it: a 0.5 s shake started with 2 s remaining
    // ends after 0.5 s.
    _shakeTimer = shakeTimer;
}

void CameraController::Update() {
    if (_shakeTimer <= 0) return;
    GameplayCamera();
    _shakeTimer -= Engine::Time::deltaTime();
    // True just once per shake, on the frame that crosses zero; after that the check at the top
    // returns early.
    if (_shakeTimer <= 0) {
        if (Engine::CameraNoise* noise = _channelPerlin.Get()) noise->SetAmplitudeGain(0);
    }
}

void CameraController::StartCameraZoom() {
    // A request during a kill-cam or its cooldown is dropped, not queued.
    if (!_isZoomEnable) return;
    GameplayCamera();
    _isZoomEnable = false;
    _isZoomed = true;
    _zoomCoroutine = StartRoutine(CameraZoom());
    _slowMotionCoroutine = StartRoutine(ZoomSlowMotion());
}

void CameraController::ResetZoom() {
    // Comes before the flag is cleared: if the gameplay camera has changed, GameplayCamera
    // restores the old lens only while _isZoomed is still true.
    VirtualCamera* gameplay = GameplayCamera();
    _isZoomed = false;
    if (gameplay) gameplay->lens().fieldOfView = _originFieldOfView;
}

// With the default values: 1 s of moving towards 45 degrees, 1 s of holding, the snap back, then a
// 7.5 s cooldown before the next kill-cam is allowed.
Engine::Routine CameraController::CameraZoom() {
    // Real time throughout the zoom: the slow motion running beside it must not stretch the zoom itself.
    const float half = _zoomDuration * 0.5f;
    float elapsed = 0;
    while (elapsed < half) {
        const float dt = Engine::Time::unscaledDeltaTime();
        elapsed += dt;
        // Deliberately unclamped: on the last frame the target overshoots a little past the zoom angle.
        const float target = _originFieldOfView + (_zoomFieldOfView - _originFieldOfView) * elapsed / half;
        if (VirtualCamera* gameplay = GameplayCamera()) {
            float& fov = gameplay->lens().fieldOfView;
            // The lens chases a target that itself moves: from 60 to 45 degrees with half = 1 s,
            // the target is 52.5 after 0.5 s. At speed 5 a 0.02 s frame closes a tenth of the gap;
            // the clamp makes frames of 0.2 s or longer land on the target instead of passing it.
            fov = Engine::Mathf::Lerp(fov, target, Engine::Mathf::Clamp01(_zoomSpeed * dt));
        }
        co_await Engine::NextFrame();
    }
    co_await Engine::WaitRealtime(half);
    ResetZoom();
    co_await Engine::WaitSeconds(_zoomCooldown);
    _isZoomEnable = true;
}

Engine::Routine CameraController::ZoomSlowMotion() {
    Engine::Time::SetTimeScale(kSlowMotionTimeScale);
    // Scaled along with time, 0.02 to 0.006 s, so physics still steps about 50 times per real
    // second and slowed motion stays smooth.
    Engine::Time::SetFixedDeltaTime(kSlowMotionTimeScale * kNormalFixedDeltaTime);
    // Measured in real time to match the zoom; 2 s of game time at scale 0.3 would last about 6.7
    // real seconds.
    co_await Engine::WaitRealtime(_zoomDuration);
    // Normal speed returns only here, so code that stops this routine early has to set the time
    // scale and the physics step itself.
    Engine::Time::SetFixedDeltaTime(kNormalFixedDeltaTime);
    Engine::Time::SetTimeScale(1.0f);
}

void CameraController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CameraController>("CameraController")
        .Field("_mainMenuCamera", &CameraController::_mainMenuCamera)
        .Field("_gameplayCamera", &CameraController::_gameplayCamera)
        .Field("_arenaLobbyCamera", &CameraController::_arenaLobbyCamera)
        .Field("_metaCamera", &CameraController::_metaCamera)
        .Field("_levelCompleteCamera", &CameraController::_levelCompleteCamera)
        .Field("_levelFailCamera", &CameraController::_levelFailCamera)
        .Field("_shopCameraVc", &CameraController::_shopCameraVc)
        .Field("_shopCamera", &CameraController::_shopCamera)
        .Field("_zoomDuration", &CameraController::_zoomDuration)
        .Field("_zoomSpeed", &CameraController::_zoomSpeed)
        .Field("_zoomFieldOfView", &CameraController::_zoomFieldOfView)
        .Field("_zoomCooldown", &CameraController::_zoomCooldown)
        .Field("_isZoomEnable", &CameraController::_isZoomEnable);
}

}  // namespace DEV::Scripts::CameraService

// Applying a level's camera choices to the camera service.
#include "game/presentation/CustomVirtualCameras.h"

#include <iterator>
#include <utility>

#include "engine/core/TypeRegistry.h"
#include "engine/render/VirtualCamera.h"
#include "game/presentation/CameraController.h"

namespace DEV::Scripts::CameraService {

using Korvel::CameraType;

// Pushes a level's optional camera choices into the CameraController, from general to specific, so
// that a later step overrides an earlier one. Choices left null are passed over and keep what the
// service already has. Awake does all the installing and Start then makes a set-up live; without a
// controller both do nothing.
void CustomVirtualCameras::Construct(CameraController* cameraController) {
    _cameraController = cameraController;
}

void CustomVirtualCameras::Awake() {
    if (!_cameraController) return;
    CameraController& cc = *_cameraController;

    // These go in before any target, because SetCameraTarget aims the camera serving at that
    // moment; targets set earlier would stay on the camera being replaced.
    const std::pair<CameraType, Engine::VirtualCamera*> replacements[] = {
        {CameraType::MainMenu, _customMainMenuCamera},
        {CameraType::Gameplay, _customGameplayCamera},
        {CameraType::LevelComplete, _customLevelCompleteCamera},
        {CameraType::LevelFail, _customLevelFailCamera},
    };
    for (const auto& [type, camera] : replacements)
        if (camera) cc.SetCameraByType(type, camera);

    // Reaches Shop too, which has no replacement here, but leaves Meta and ArenaLobby alone.
    if (_customPointForAll) {
        for (CameraType type : {CameraType::MainMenu, CameraType::Gameplay, CameraType::Shop,
                                CameraType::LevelComplete, CameraType::LevelFail})
            cc.SetCameraTarget(type, _customPointForAll, _customPointForAll);
    }

    // One at a time, so a level can re-aim a camera without moving what it follows, and the other way round.
    const std::pair<CameraType, Engine::Transform*> follows[] = {
        {CameraType::MainMenu, _customMainMenuCameraFollow},
        {CameraType::Gameplay, _customGameplayCameraFollow},
        {CameraType::LevelComplete, _customLevelCompleteCameraFollow},
        {CameraType::LevelFail, _customLevelFailCameraFollow},
    };
    // Matched to follows by index, so both arrays must list the set-ups in the same order and have
    // the same length.
    Engine::Transform* const lookAts[] = {_customMainMenuCameraLookAt, _customGameplayCameraLookAt,
                                          _customLevelCompleteCameraLookAt, _customLevelFailCameraLookAt};
    for (size_t i = 0; i < std::size(follows); ++i) {
        const auto& [type, follow] = follows[i];
        // The null leaves the look-at target alone: a level with a shared point and only a
        // gameplay follow target gets a gameplay camera that follows its own target but still
        // looks at the shared point.
        if (follow) cc.SetCameraTarget(type, follow, nullptr);
        if (lookAts[i]) cc.SetCameraTarget(type, nullptr, lookAts[i]);
    }
}

void CustomVirtualCameras::Start() {
    // Awake has already settled which camera serves the main menu, so a replacement is the one
    // raised to the active priority.
    if (_cameraController) _cameraController->SetCameraActive(CameraType::MainMenu);
}

void CustomVirtualCameras::RegisterType(Engine::TypeRegistry& registry) {
    using C = CustomVirtualCameras;
    registry.Component<C>("CustomVirtualCameras")
        .Field("_customPointForAll", &C::_customPointForAll)
        .Field("_customMainMenuCamera", &C::_customMainMenuCamera)
        .Field("_customMainMenuCameraFollow", &C::_customMainMenuCameraFollow)
        .Field("_customMainMenuCameraLookAt", &C::_customMainMenuCameraLookAt)
        .Field("_customGameplayCamera", &C::_customGameplayCamera)
        .Field("_customGameplayCameraFollow", &C::_customGameplayCameraFollow)
        .Field("_customGameplayCameraLookAt", &C::_customGameplayCameraLookAt)
        .Field("_customLevelCompleteCamera", &C::_customLevelCompleteCamera)
        .Field("_customLevelCompleteCameraFollow", &C::_customLevelCompleteCameraFollow)
        .Field("_customLevelCompleteCameraLookAt", &C::_customLevelCompleteCameraLookAt)
        .Field("_customLevelFailCamera", &C::_customLevelFailCamera)
        .Field("_customLevelFailCameraFollow", &C::_customLevelFailCameraFollow)
        .Field("_customLevelFailCameraLookAt", &C::_customLevelFailCameraLookAt)
        .Construct(&C::Construct);
}

}  // namespace DEV::Scripts::CameraService

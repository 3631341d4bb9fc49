// The screen facade: the one place that moves the player between the game's main screens, switching the
// camera set-up and the game state, pacing interstitials at the main entry points and showing the joystick.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

class LoadingCanvas;
class BaseMenuScreen;
class FloatingJoystick;

/// The game-scene service for screen navigation.
class UIFacade : public Engine::Behaviour {
public:
    void Construct(Core::GameStateManager* gameStateManager,
                   CameraService::CameraController* cameraController,
                   Services::InterstitialShower* interstitialShower, LoadingCanvas* loadingCanvas,
                   Save::GameSaveManager* gameSaveManager, Core::ContentLoader* contentLoader);

    /// On every LevelLoadingCompleted: the first screen for the loaded level's kind.
    void StartSetup();
    void OpenMainMenuScreen();
    void OpenGameplayScreen();
    void OpenShopSkinScreen();
    void OpenMetaScreen();
    void OpenArenaLobbyScreen();
    void OpenChestMiniGameScreen();
    void OpenLevelCompleteScreen();
    void OpenLevelCompleteArenaScreen();
    void OpenLevelFailedScreen();

    BaseMenuScreen* MainMenuScreen() const { return _mainMenuScreen; }
    BaseMenuScreen* ArenaLobbyScreen() const { return _arenaLobbyScreen; }
    BaseMenuScreen* GameplayScreen() const { return _gameplayScreen; }
    BaseMenuScreen* LevelCompleteScreen() const { return _levelCompleteScreen; }
    BaseMenuScreen* ConstantScreen() const { return _constantScreen; }
    BaseMenuScreen* MetaScreen() const { return _metaScreen; }

    /// The on-screen joystick of the gameplay screen.
    FloatingJoystick* Joystick = nullptr;
    /// The tutorial overlay (main menu, rage button).
    Engine::GameObject* TutorialCanvas = nullptr;

    void Awake() override;
    void OnDestroy() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine OpenMetaScreenSeq();
    void JoystickOn();
    void JoystickOff();
    void JoystickShown(bool shown);

    Core::GameStateManager* _gameStateManager = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    Services::InterstitialShower* _interstitialShower = nullptr;
    LoadingCanvas* _loadingCanvas = nullptr;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Core::ContentLoader* _contentLoader = nullptr;
    BaseMenuScreen* _mainMenuScreen = nullptr;
    BaseMenuScreen* _gameplayScreen = nullptr;
    BaseMenuScreen* _arenaLobbyScreen = nullptr;
    BaseMenuScreen* _shopSkinScreen = nullptr;
    BaseMenuScreen* _metaScreen = nullptr;
    BaseMenuScreen* _levelFailedScreen = nullptr;
    BaseMenuScreen* _levelCompleteScreen = nullptr;
    BaseMenuScreen* _levelCompleteArenaScreen = nullptr;
    BaseMenuScreen* _chestMiniGameScreen = nullptr;
    BaseMenuScreen* _dailyRewardScreen = nullptr;
    BaseMenuScreen* _constantScreen = nullptr;
};

}  // namespace DEV::Scripts::UI

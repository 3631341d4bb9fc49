// Screen navigation. Every operation runs its steps in a fixed order because listeners rely on it: the game
// state changes before a screen opens, the interstitial is asked for before the state moves on.
#include "game/ui/framework/UIFacade.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/presentation/CameraController.h"
#include "game/save/GameSaveManager.h"
#include "game/services/Analytic.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/gameplay/FloatingJoystick.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/ConstantScreen.h"
#include "game/ui/screens/MainMenuScreen.h"

namespace DEV::Scripts::UI {

using Korvel::CameraType;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;
using Korvel::LevelType;

namespace {
// Moves the player between screens: the level-loaded event reaches StartSetup, which picks the
// first screen from the kind of the loaded level, and the Open methods make each later move.
// Services and screens are tested for null before use, so a scene that wires only some of them
// still runs the remaining steps. The joystick is controlled at two depths: JoystickOn and
// JoystickOff change both the component and its object, while JoystickShown changes the object
// alone. Opening the meta screen is the one move that can span frames, as a routine behind the
// loading canvas.
void OpenScreen(BaseMenuScreen* screen) {
    if (screen) screen->Open();
}
void CloseScreen(BaseMenuScreen* screen) {
    if (screen) screen->Close();
}
}  // namespace

void UIFacade::Construct(Core::GameStateManager* gameStateManager,
                         CameraService::CameraController* cameraController,
                         Services::InterstitialShower* interstitialShower, LoadingCanvas* loadingCanvas,
                         Save::GameSaveManager* gameSaveManager, Core::ContentLoader* contentLoader) {
    _gameStateManager = gameStateManager;
    _cameraController = cameraController;
    _interstitialShower = interstitialShower;
    _loadingCanvas = loadingCanvas;
    _gameSaveManager = gameSaveManager;
    _contentLoader = contentLoader;
}

void UIFacade::Awake() {
    // OnDestroy removes exactly this pair of object and method; keep the two calls matching, or a
    // later level load would call into a destroyed facade.
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &UIFacade::StartSetup);
}

void UIFacade::OnDestroy() {
    EventManager::Unsubscribe(EventName::LevelLoadingCompleted, this, &UIFacade::StartSetup);
}

void UIFacade::JoystickOn() {
    if (!Joystick) return;
    Joystick->SetEnabled(true);
    Joystick->gameObject()->SetActive(true);
}

void UIFacade::JoystickOff() {
    if (!Joystick) return;
    Joystick->SetEnabled(false);
    Joystick->gameObject()->SetActive(false);
}

// Leaves the component's enabled flag as it was. After JoystickOff, passing true brings the object
// back with the component still disabled; it takes JoystickOn to restore both.
void UIFacade::JoystickShown(bool shown) {
    if (Joystick) Joystick->gameObject()->SetActive(shown);
}

void UIFacade::StartSetup() {
    const Gameplay::Level::LevelFacade* level = _contentLoader ? _contentLoader->LoadedLevel() : nullptr;
    // A load that produced no level root is treated as a base level, as the state machine does.
    switch (level ? level->LevelType() : LevelType::Base) {
        case LevelType::Arena:
            JoystickOn();
            OpenGameplayScreen();
            break;
        case LevelType::Base:
            OpenScreen(_constantScreen);
            OpenMainMenuScreen();
            break;
        // A bonus level opens no screen here; just the shared steps after the switch run for it.
        case LevelType::Bonus:
            break;
    }
    // For a bonus level this is the call that brings the joystick back. For the other kinds it
    // repeats a call already made above, which sets the same two flags again.
    JoystickOn();
    // On an arena level OpenGameplayScreen has already closed the ordinary result screen but not
    // the arena one, so both are closed here whatever the level's kind.
    if (_levelCompleteScreen) _levelCompleteScreen->Close(true);
    if (_levelCompleteArenaScreen) _levelCompleteArenaScreen->Close(true);
}

void UIFacade::OpenMainMenuScreen() {
    JoystickOn();
    if (_interstitialShower) _interstitialShower->TryShowingInter("INTER_OPEN_MAIN_MENU");
    // MainMenu is the state in which FloatingJoystick turns the next press into the start of play,
    // which is why the joystick is switched on for a menu.
    if (_gameStateManager) _gameStateManager->SetGameState(GameState::MainMenu);
    if (_cameraController) _cameraController->SetCameraActive(CameraType::MainMenu);
    OpenScreen(_mainMenuScreen);
}

void UIFacade::OpenGameplayScreen() {
    JoystickShown(true);
    // The saved count starts below the number reported: an OverallLevel of 4 is sent as level 5.
    // Each call sends a start event, so open this screen once per level played.
    if (_gameSaveManager) Services::Analytic::StartLevel(_gameSaveManager->GameSaveData().OverallLevel + 1);
    CloseScreen(_levelCompleteScreen);
    CloseScreen(_mainMenuScreen);
    OpenScreen(_gameplayScreen);
}

void UIFacade::OpenShopSkinScreen() {
    JoystickOff();
    if (_interstitialShower) _interstitialShower->TryShowingInter("INTER_OPEN_SKIN_SHOP");
    // The camera is switched before the state here, so code that reacts to the Shop state finds
    // the shop camera already chosen. The main menu does these two in the opposite order.
    if (_cameraController) _cameraController->SetCameraActive(CameraType::Shop);
    if (_gameStateManager) _gameStateManager->SetGameState(GameState::Shop);
    CloseScreen(_mainMenuScreen);
    // The constant screen itself stays open and only two of its widgets are scaled away. The cast
    // gives null for a missing screen or one of another type, and the step is then skipped.
    if (auto* bar = dynamic_cast<UI::ConstantScreen*>(_constantScreen)) {
        if (UIScale* blocks = bar->BlocksCounterUIScale()) blocks->Hide();
        if (UIScale* settings = bar->SettingsListUIScale()) settings->Hide();
    }
    if (_shopSkinScreen) _shopSkinScreen->OpenForced();
}

void UIFacade::OpenMetaScreen() {
    JoystickOff();
    if (_interstitialShower) _interstitialShower->TryShowingInter("INTER_UI_UIFade");
    // The menu stays up while the loading canvas appears, so its buttons go dead first; otherwise
    // a second tap during the wait could start a second routine.
    if (auto* menu = dynamic_cast<UI::MainMenuScreen*>(_mainMenuScreen)) menu->DisableButtons();
    StartRoutine(OpenMetaScreenSeq());
}

Engine::Routine UIFacade::OpenMetaScreenSeq() {
    if (_loadingCanvas) {
        _loadingCanvas->Show();
        // Waiting out the canvas's show time lets the menu reset and the camera switch happen
        // behind it. With no canvas there is no wait and the routine runs straight through.
        co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());
    }
    if (auto* menu = dynamic_cast<UI::MainMenuScreen*>(_mainMenuScreen)) menu->ResetAllUIElements();
    if (_cameraController) _cameraController->SetCameraActive(CameraType::Meta);
    OpenScreen(_metaScreen);
    if (_loadingCanvas) _loadingCanvas->Hide();
}

void UIFacade::OpenArenaLobbyScreen() {
    CloseScreen(_mainMenuScreen);
    OpenScreen(_arenaLobbyScreen);
}

void UIFacade::OpenChestMiniGameScreen() {
    CloseScreen(_gameplayScreen);
    OpenScreen(_chestMiniGameScreen);
}

void UIFacade::OpenLevelCompleteScreen() {
    JoystickShown(false);
    CloseScreen(_gameplayScreen);
    // The chest mini-game replaces the gameplay screen, so a level can end with either of them up;
    // both are closed.
    CloseScreen(_chestMiniGameScreen);
    OpenScreen(_levelCompleteScreen);
}

void UIFacade::OpenLevelCompleteArenaScreen() {
    JoystickShown(false);
    CloseScreen(_gameplayScreen);
    OpenScreen(_levelCompleteArenaScreen);
}

void UIFacade::OpenLevelFailedScreen() {
    JoystickShown(false);
    CloseScreen(_gameplayScreen);
    OpenScreen(_levelFailedScreen);
}

void UIFacade::RegisterType(Engine::TypeRegistry& registry) {
    // Data refers to fields and methods by these strings, so a renamed member should keep its
    // string unless the assets change too.
    registry.Component<UIFacade>("UIFacade")
        .Field("_mainMenuScreen", &UIFacade::_mainMenuScreen)
        .Field("_gameplayScreen", &UIFacade::_gameplayScreen)
        .Field("_arenaLobbyScreen", &UIFacade::_arenaLobbyScreen)
        .Field("_shopSkinScreen", &UIFacade::_shopSkinScreen)
        .Field("_metaScreen", &UIFacade::_metaScreen)
        .Field("_levelFailedScreen", &UIFacade::_levelFailedScreen)
        .Field("_levelCompleteScreen", &UIFacade::_levelCompleteScreen)
        .Field("_levelCompleteArenaScreen", &UIFacade::_levelCompleteArenaScreen)
        .Field("_chestMiniGameScreen", &UIFacade::_chestMiniGameScreen)
        .Field("_dailyRewardScreen", &UIFacade::_dailyRewardScreen)
        .Field("_constantScreen", &UIFacade::_constantScreen)
        .Field("Joystick", &UIFacade::Joystick)
        .Field("TutorialCanvas", &UIFacade::TutorialCanvas)
        .Method("StartSetup", &UIFacade::StartSetup)
        .Method("OpenMainMenuScreen", &UIFacade::OpenMainMenuScreen)
        .Method("OpenGameplayScreen", &UIFacade::OpenGameplayScreen)
        .Method("OpenShopSkinScreen", &UIFacade::OpenShopSkinScreen)
        .Method("OpenMetaScreen", &UIFacade::OpenMetaScreen)
        .Method("OpenArenaLobbyScreen", &UIFacade::OpenArenaLobbyScreen)
        .Method("OpenChestMiniGameScreen", &UIFacade::OpenChestMiniGameScreen)
        .Method("OpenLevelCompleteScreen", &UIFacade::OpenLevelCompleteScreen)
        .Method("OpenLevelCompleteArenaScreen", &UIFacade::OpenLevelCompleteArenaScreen)
        .Method("OpenLevelFailedScreen", &UIFacade::OpenLevelFailedScreen)
        .Construct(&UIFacade::Construct);
}

}  // namespace DEV::Scripts::UI

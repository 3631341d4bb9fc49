// Main menu: opening and closing with its header, hint and buttons, and the reset at every level load.
#include "game/ui/screens/MainMenuScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/presentation/CameraController.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace DEV::Scripts::UI {

// Runs the menu through its open, closed and reset states, and through the curtained switch to the
// arena lobby. Open and Close animate the header and the hint and switch the buttons along with
// the base screen. A level load start goes to ResetAllUIElements instead, which switches the
// object off directly. The arena launch is a routine, because it has to wait for the curtain.
void MainMenuScreen::Construct(Save::GameSaveManager* gameSaveManager, Core::ContentLoader* contentLoader,
                               UIFacade* uiFacade, LoadingCanvas* loadingCanvas,
                               CameraService::CameraController* cameraController,
                               Core::LevelManager* levelManager) {
    _gameSaveManager = gameSaveManager;
    _contentLoader = contentLoader;
    _uiFacade = uiFacade;
    _loadingCanvas = loadingCanvas;
    _cameraController = cameraController;
    _levelManager = levelManager;
}

// The subscription is made once here rather than in Open, so a level load resets the menu whether
// it is open or not.
void MainMenuScreen::Awake() {
    BaseMenuScreen::Awake();
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelLoadingStart, this,
                                    &MainMenuScreen::ResetAllUIElements);
}

void MainMenuScreen::Open() {
    BaseMenuScreen::Open();
    EnableButtons();
    if (_levelHeaderUIScale) _levelHeaderUIScale->Play();
    if (_moveTutorialUIFade) _moveTutorialUIFade->Play();
}

void MainMenuScreen::Close() {
    BaseMenuScreen::Close();
    DisableButtons();
    if (_levelHeaderUIScale) _levelHeaderUIScale->Hide();
    if (_moveTutorialUIFade) _moveTutorialUIFade->Hide();
}

void MainMenuScreen::EnableButtons() {
    // Entries of the list may be null and are skipped; an empty list does nothing.
    for (Engine::Button* b : _buttons)
        if (b) b->SetInteractable(true);
}

void MainMenuScreen::DisableButtons() {
    for (Engine::Button* b : _buttons)
        if (b) b->SetInteractable(false);
}

// Does not go through Close: the header is put back to its default rather than animated out, and
// the object is switched off in the same call. Open has to run again to make the buttons
// clickable.
void MainMenuScreen::ResetAllUIElements() {
    DisableButtons();
    if (_levelHeaderUIScale) _levelHeaderUIScale->ResetToDefault();
    if (_moveTutorialUIFade) _moveTutorialUIFade->Hide();
    gameObject()->SetActive(false);
}

void MainMenuScreen::LaunchTheArena() {
    StartRoutine(LaunchTheArenaCoroutine());
}

Engine::Routine MainMenuScreen::LaunchTheArenaCoroutine() {
    // Switched off before the wait, so a second press cannot start another launch while the
    // curtain is coming in.
    DisableButtons();
    if (_loadingCanvas) {
        _loadingCanvas->Show();
        // Waits as long as the curtain takes to appear, so the change of screens below happens
        // behind it. Without a loading canvas there is no wait and the lobby opens straight away.
        co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());
    }
    if (_uiFacade) _uiFacade->OpenArenaLobbyScreen();
    if (_loadingCanvas) _loadingCanvas->Hide();
}

void MainMenuScreen::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MainMenuScreen>("MainMenuScreen")
        .Base<BaseMenuScreen>()
        .Field("_levelHeaderUIScale", &MainMenuScreen::_levelHeaderUIScale)
        .Field("_moveTutorialUIFade", &MainMenuScreen::_moveTutorialUIFade)
        .Field("_buttons", &MainMenuScreen::_buttons)
        .Method("EnableButtons", &MainMenuScreen::EnableButtons)
        .Method("DisableButtons", &MainMenuScreen::DisableButtons)
        .Method("LaunchTheArena", &MainMenuScreen::LaunchTheArena)
        .Construct(&MainMenuScreen::Construct);
}

}  // namespace DEV::Scripts::UI

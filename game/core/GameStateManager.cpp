// State changes and their side effects, in the order listeners rely on.
#include "game/core/GameStateManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/presentation/AudioSourceManager.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/VibrationService.h"
#include "game/save/GameSaveManager.h"
#include "game/services/Analytic.h"
#include "game/ui/framework/UIFacade.h"

namespace DEV::Scripts::Core {

using Korvel::CameraType;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;
using Korvel::LevelType;
using Presentation::VibrationService;
using Services::Analytic;

// Drives the game's flow from one switch: SetGameState records the new state, then adjusts music,
// opens screens and raises events for it. Awake puts two methods on the bus, so a finished load
// re-arms the first-start and first-fail flags and a reset leads back to MainMenu. A win hands
// over to a timed routine that picks its ending by the loaded level's type. The services from
// Construct are null-checked before use, so the state still changes when one is absent.
void GameStateManager::Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uIFacade,
                                 CameraService::CameraController* cameraController,
                                 Presentation::AudioSourceManager* audioSourceManager,
                                 ContentLoader* contentLoader) {
    _gameSaveManager = gameSaveManager;
    _uIFacade = uIFacade;
    _cameraController = cameraController;
    _audioSourceManager = audioSourceManager;
    _contentLoader = contentLoader;
}

void GameStateManager::Awake() {
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &GameStateManager::Settings);
    SubscribeToResetEvent();
}

void GameStateManager::SubscribeToResetEvent() {
    EventManager::Subscribe(EventName::Reset, this, &GameStateManager::Reset);
}

void GameStateManager::Settings() {
    _isFirstStart = true;
    _isFirstFail = true;
}

void GameStateManager::Reset() {
    SetGameState(GameState::MainMenu);
}

LevelType GameStateManager::LoadedLevelType() const {
    const auto* level = _contentLoader ? _contentLoader->LoadedLevel() : nullptr;
    // With no loader or no level in the world the answer is Base, so a failure is then reported
    // with the overall counter.
    return level ? level->LevelType() : LevelType::Base;
}

void GameStateManager::SetGameState(GameState gameState) {
    // Both fields are updated before any side effect, so a listener called from a raise below
    // already reads the new state. Setting the same state twice makes the previous and current
    // values equal.
    const GameState previous = _currentGameState;
    _currentGameState = gameState;
    _previousGameState = previous;

    switch (gameState) {
        case GameState::MainMenu:
            if (_audioSourceManager) _audioSourceManager->MainMusicToBaseVolume();
            break;
        case GameState::Gameplay:
            if (_audioSourceManager) _audioSourceManager->MainMusicToHalfVolume();
            if (_uIFacade) _uIFacade->OpenGameplayScreen();
            if (_cameraController) _cameraController->SetCameraActive(CameraType::Gameplay);
            EventManager::Raise(EventName::LevelStart);
            _isFirstStart = false;  // after LevelStart: its listeners read the first start as true
            break;
        case GameState::LevelComplete:
            // A win that directly follows a failure raises nothing and starts no sequence,
            // although the state value has already changed.
            if (_previousGameState == GameState::LevelFailed) break;
            EventManager::Raise(EventName::LevelComplete);
            EventManager::Raise(EventName::CompletedLevels);
            StartRoutine(LevelCompleteSequence());
            break;
        case GameState::LevelFailed: {
            if (_gameSaveManager) {
                const auto& save = _gameSaveManager->GameSaveData();
                // The counters are reported plus one: an OverallLevel of 4 is sent as level 5.
                // Arena levels use their own counter.
                if (LoadedLevelType() == LevelType::Arena)
                    Analytic::ArenaFailed(save.ArenaLevel + 1);
                else
                    Analytic::FailedLevel(save.OverallLevel + 1);
            }
            if (_audioSourceManager) _audioSourceManager->LoseSound();
            // The report and the sound above happen on every entry, the rest only when coming from
            // Gameplay. A second LevelFailed in a row has LevelFailed as its previous state and
            // stops here, so the event is not raised twice.
            if (_previousGameState != GameState::Gameplay) break;
            VibrationService::LevelFail();
            EventManager::Raise(EventName::LevelFail);
            // Cleared after the raise, so LevelFail listeners still read the first failure as
            // true; Settings sets it again after the next load.
            _isFirstFail = false;
            if (_uIFacade) _uIFacade->OpenLevelFailedScreen();
            break;
        }
        case GameState::Shop:
            if (_audioSourceManager) _audioSourceManager->MainMusicToHalfVolume();
            break;
        case GameState::LevelLoading:
            break;
    }
}

Engine::Routine GameStateManager::LevelCompleteSequence() {
    // The save record and the level type are read after this wait, so they are those of that
    // moment, not of the moment of the win.
    co_await Engine::WaitSeconds(2.0f);
    if (_audioSourceManager) _audioSourceManager->WinSound();
    if (_cameraController) _cameraController->SetCameraActive(CameraType::LevelComplete);
    VibrationService::LevelComplete();
    if (!_gameSaveManager) co_return;  // only a scene without its services gets here
    const auto& save = _gameSaveManager->GameSaveData();
    switch (LoadedLevelType()) {
        case LevelType::Arena:
            Analytic::ArenaComplete(save.ArenaLevel + 1);
            if (_uIFacade) _uIFacade->OpenLevelCompleteArenaScreen();
            break;
        case LevelType::Base:
            Analytic::CompleteLevel(save.OverallLevel + 1);
            co_await Engine::WaitSeconds(0.65f);
            if (!_uIFacade) break;
            // The keys are counted about 2.65 seconds after the win, once both waits are over.
            // Three keys or more open the chest game; two still lead to the ordinary screen.
            if (_gameSaveManager->GetKeysCount() > 2)
                _uIFacade->OpenChestMiniGameScreen();
            else
                _uIFacade->OpenLevelCompleteScreen();
            break;
        // A bonus level gets the sound, camera and vibration above, but this routine sends no
        // report and opens no screen for it.
        case LevelType::Bonus:
            break;
    }
}

void GameStateManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameStateManager>("GameStateManager").Construct(&GameStateManager::Construct);
}

}  // namespace DEV::Scripts::Core

// The game's state machine: the current state, the side effects of every change (music, screens, camera,
// events, haptics, analytics) and the short sequence after a won level.
#pragma once

#include "engine/core/Component.h"
#include "game/core/GameState.h"
#include "game/core/IResetable.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Core {

class ContentLoader;

/// The game-scene service that owns the current GameState.
class GameStateManager : public Engine::Behaviour, public Korvel::IResetable {
public:
    void Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uIFacade,
                   CameraService::CameraController* cameraController,
                   Presentation::AudioSourceManager* audioSourceManager, ContentLoader* contentLoader);

    /// Changes the state (also to the same state) and performs its side effects.
    virtual void SetGameState(Korvel::GameState gameState);
    /// The routine started on entering LevelComplete.
    Engine::Routine LevelCompleteSequence();
    /// On every LevelLoadingCompleted: first start and first fail are ahead again.
    void Settings();
    /// On Reset: back to MainMenu.
    void Reset() override;
    void SubscribeToResetEvent() override;

    Korvel::GameState CurrentGameState() const { return _currentGameState; }
    Korvel::GameState PreviousGameState() const { return _previousGameState; }
    bool IsFirstStart() const { return _isFirstStart; }
    bool IsFirstFail() const { return _isFirstFail; }

    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Korvel::LevelType LoadedLevelType() const;

    Korvel::GameState _currentGameState = Korvel::GameState::LevelLoading;
    Korvel::GameState _previousGameState = Korvel::GameState::LevelLoading;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    ContentLoader* _contentLoader = nullptr;
    CameraService::CameraController* _cameraController = nullptr;
    UI::UIFacade* _uIFacade = nullptr;
    Presentation::AudioSourceManager* _audioSourceManager = nullptr;
    bool _isFirstStart = false;
    bool _isFirstFail = false;
};

}  // namespace DEV::Scripts::Core

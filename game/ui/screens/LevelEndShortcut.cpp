// Level end on request, through the state machine like every real level end.
#include "game/ui/screens/LevelEndShortcut.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/GameStateManager.h"

namespace DEV::Scripts::UI {

using Korvel::GameState;

// Ends a level by setting the game state, and only while that state is Gameplay, so a press in a
// menu or after the level has ended changes nothing.
void LevelEndShortcut::Construct(Core::GameStateManager* gameStateManager) {
    _gameStateManager = gameStateManager;
}

// Also false while no state machine has been supplied, which is why WinLevel and LoseLevel use the
// pointer without a check of their own.
bool LevelEndShortcut::InPlay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
}

void LevelEndShortcut::WinLevel() {
    if (InPlay()) _gameStateManager->SetGameState(GameState::LevelComplete);
}

void LevelEndShortcut::LoseLevel() {
    if (InPlay()) _gameStateManager->SetGameState(GameState::LevelFailed);
}

void LevelEndShortcut::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelEndShortcut>("LevelEndShortcut")
        .Method("WinLevel", &LevelEndShortcut::WinLevel)
        .Method("LoseLevel", &LevelEndShortcut::LoseLevel)
        .Construct(&LevelEndShortcut::Construct);
}

}  // namespace DEV::Scripts::UI

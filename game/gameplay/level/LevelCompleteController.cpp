// The level-end counter.
#include "game/gameplay/level/LevelCompleteController.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyFacade.h"

namespace DEV::Scripts::Gameplay::Level {

// Completes the level once as many enemies have died as were found under this object. Awake takes
// that count once and subscribes both handlers; each death raises the tally and compares it, and
// the level start compares it too. A match sets the LevelComplete state, provided a game state
// manager was injected.
void LevelCompleteController::Construct(Core::GameStateManager* gameStateManager) {
    _gameStateManager = gameStateManager;
}

void LevelCompleteController::Awake() {
    _enemyCount =
        static_cast<int>(gameObject()->GetComponentsInChildren<Characters::Enemy::EnemyFacade>().size());
    Korvel::EventManager::Subscribe(Korvel::EventName::EnemyDeath, this,
                                    &LevelCompleteController::OnEnemyDeath);
    Korvel::EventManager::Subscribe(Korvel::EventName::LevelStart, this,
                                    &LevelCompleteController::OnLevelStart);
}

void LevelCompleteController::OnEnemyDeath() {
    ++_enemyDeathCount;
    // With 3 enemies counted, the first two deaths do nothing and the third completes the level.
    if (_enemyDeathCount == _enemyCount) Complete();
}

void LevelCompleteController::OnLevelStart() {
    // Covers a level without enemies: 0 equals 0 here, while no death would come to trigger the
    // other check.
    if (_enemyDeathCount == _enemyCount) Complete();
}

void LevelCompleteController::Complete() {
    if (_gameStateManager) _gameStateManager->SetGameState(Korvel::GameState::LevelComplete);
}

void LevelCompleteController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelCompleteController>("LevelCompleteController")
        .Method("OnLevelStart", &LevelCompleteController::OnLevelStart)
        .Method("OnEnemyDeath", &LevelCompleteController::OnEnemyDeath)
        .Construct(&LevelCompleteController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Level

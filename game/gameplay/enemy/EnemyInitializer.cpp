// Wiring happens when the level is created, before any enemy wakes: everything it needs is authored, so the
// enemies are ready by their first frame. Deaths count by event, so kills in one frame all count.
#include "game/gameplay/enemy/EnemyInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/EnemyFacade.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/player/PlayerMovementController.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

void EnemyInitializer::Construct(Core::GameStateManager* gameStateManager) {
    _gameStateManager = gameStateManager;
}

void EnemyInitializer::Awake() {
    Init();
    EventManager::Subscribe(EventName::EnemyDeath, this, &EnemyInitializer::OnEnemyDeath);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyInitializer::OnLevelStart);
}

void EnemyInitializer::Init() {
    _enemyFacades = gameObject()->GetComponentsInChildren<EnemyFacade>(true);
    _enemyCount = static_cast<int>(_enemyFacades.size());
    auto* player = gameObject()->GetComponentInChildren<Player::PlayerMovementController>(true);
    _playerHip = player ? player->RootBone() : nullptr;
    _collectedBlocksController = gameObject()->GetComponent<Level::CollectedBlocksController>();
    if (_collectedBlocksController) _collectedBlocksController->Init(_enemyCount, _playerHip);
    for (EnemyFacade* facade : _enemyFacades)
        facade->Init(_collectedBlocksController, _playerHip);
}

void EnemyInitializer::OnEnemyDeath() {
    ++_enemyDeathCount;
    CheckLevelPassage();
}

void EnemyInitializer::CheckLevelPassage() {
    if (_enemyDeathCount == _enemyCount && _gameStateManager)
        _gameStateManager->SetGameState(Korvel::GameState::LevelComplete);
}

void EnemyInitializer::OnLevelStart() {
    // The request made behind the failed screen was swallowed (a completion after a failure raises nothing),
    // so without this the revived fighter would stand in an empty level that can never end. A level without
    // enemies is not this root's to complete.
    if (_enemyCount > 0) CheckLevelPassage();
}

void EnemyInitializer::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyInitializer>("EnemyInitializer").Construct(&EnemyInitializer::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

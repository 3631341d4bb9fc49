// On a level's root: wires every enemy of the level to the fighter and the level's block drop, and completes
// the level once as many enemies have died as it holds. A last death that comes after the fighter's (a
// bomber's blast counts its own kill seconds later) is held until the revive brings the level back into play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {
class CollectedBlocksController;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyFacade;

/// Counts a level's enemies and their deaths.
class EnemyInitializer : public Engine::Behaviour {
public:
    /// Injection: the game state it completes the level through.
    void Construct(Core::GameStateManager* gameStateManager);

    /// Finds the enemies, the fighter's hip and the block drop below the root and wires them together.
    void Init();
    /// One more enemy dead.
    void OnEnemyDeath();
    /// Completes the level when every enemy has died.
    void CheckLevelPassage();
    /// Back in play after a revive: a level whose last enemy died behind the failed screen completes now.
    void OnLevelStart();

    /// Enemies found below the root.
    int EnemyCount() const { return _enemyCount; }
    /// Enemies dead so far.
    int EnemyDeathCount() const { return _enemyDeathCount; }
    /// The fighter's hip, or null when the level holds no fighter.
    Engine::Transform* PlayerHip() const { return _playerHip; }

    /// Wires the level and listens to EnemyDeath and LevelStart.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Core::GameStateManager* _gameStateManager = nullptr;
    Engine::Transform* _playerHip = nullptr;
    std::vector<EnemyFacade*> _enemyFacades;
    int _enemyCount = 0;
    Level::CollectedBlocksController* _collectedBlocksController = nullptr;
    int _enemyDeathCount = 0;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

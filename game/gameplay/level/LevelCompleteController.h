// Ends a level in success once as many enemies have died as the level holds, or at its start when it holds
// none (or all died before it started).
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Counts the level's enemy deaths against the enemies in its hierarchy.
class LevelCompleteController : public Engine::Behaviour {
public:
    /// Injection: the state machine that is told the level is complete.
    void Construct(Core::GameStateManager* gameStateManager);

    /// At each level start: complete at once when every enemy (possibly none) is already dead.
    void OnLevelStart();
    /// One enemy died: complete when that was the last.
    void OnEnemyDeath();

    /// Enemies counted in the hierarchy when created.
    int EnemyCount() const { return _enemyCount; }
    /// Deaths heard so far.
    int EnemyDeathCount() const { return _enemyDeathCount; }

    /// Counts the enemies below and listens to EnemyDeath and LevelStart.
    void Awake() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Complete();

    Core::GameStateManager* _gameStateManager = nullptr;
    int _enemyCount = 0;
    int _enemyDeathCount = 0;
};

}  // namespace DEV::Scripts::Gameplay::Level

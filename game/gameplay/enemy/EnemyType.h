// An enemy's behaviour variant: what it does to attack and what it does when it dies. The facade hands it
// the enemy's health, hit flash and the player it fights once the level wires its enemies.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {
class DamageEffectCharacter;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyHealthController;

/// The abstract variant of an enemy.
class EnemyType : public Engine::Behaviour {
public:
    ~EnemyType() override = default;
    /// Stores the enemy's health, its hit flash and the player's hip.
    virtual void Init(EnemyHealthController* enemyHealthController,
                      Level::DamageEffectCharacter* damageEffectCharacter, Engine::Transform* player);
    /// The variant's attack.
    virtual void Attack() = 0;
    /// The variant's part of the death sequence.
    virtual void OnDeath() = 0;
    /// The player's hip, once Init has run.
    Engine::Transform* Player() const { return _player; }

    /// Registers the base for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    EnemyHealthController* _enemyHealthController = nullptr;
    Level::DamageEffectCharacter* _damageEffectCharacter = nullptr;

private:
    Engine::Transform* _player = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

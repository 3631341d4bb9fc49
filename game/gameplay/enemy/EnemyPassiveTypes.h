// The variants that neither attack nor do anything of their own at death: the unarmed enemy and the two
// kinds levels place for their looks (special and thrower).
#pragma once

#include "game/gameplay/enemy/EnemyType.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// An unarmed enemy.
class EnemyNeutral final : public EnemyType {
public:
    /// Nothing.
    void Attack() override {}
    /// Nothing.
    void OnDeath() override {}
};

/// A special enemy (a level's set piece); passive.
class EnemySpecial final : public EnemyType {
public:
    /// Nothing.
    void Attack() override {}
    /// Nothing.
    void OnDeath() override {}
};

/// A thrower; passive in the levels shipped.
class EnemyThrower final : public EnemyType {
public:
    /// Nothing.
    void Attack() override {}
    /// Nothing.
    void OnDeath() override {}
};

/// Registers the three passive variants for data.
void RegisterPassiveEnemyTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

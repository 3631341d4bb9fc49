// A blade or club in an enemy's hand: harmless until the level starts, then it hurts whatever body runs into
// it in proportion to the impact, within its bounds, until the level ends or the weapon is let go.
#pragma once

#include "game/gameplay/enemy/EnemyImpactDamage.h"
#include "game/gameplay/enemy/EnemyWeapon.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A melee weapon held by an enemy.
class EnemyMeleeWeapon : public EnemyWeapon, public EnemyImpactDamage {
public:
    /// Changes the most damage one contact deals.
    void SetMaxValue(float value) { _maxValue = value; }
    /// Changes the damage per newton-second of impact.
    void SetMultiplier(float value) { _multiplier = value; }
    /// Arms the weapon (LevelStart).
    void EnableWeapon();
    /// Disarms it (LevelComplete, LevelFail, let go).
    void DisableWeapon();
    /// Lets go of the weapon and disarms it.
    void Destroy() override;

    /// Listens to the level events and teaches the fighter's segments to feel melee weapons.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

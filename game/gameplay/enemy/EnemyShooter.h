// An enemy that shoots: from each level start it fires its gun at the player every few seconds until the
// level ends or it dies. A gun dropped with a lost arm goes on firing from wherever it lies.
#pragma once

#include "engine/core/Routine.h"
#include "game/gameplay/enemy/EnemyType.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyRangeWeapon;

/// The shooting variant of an enemy.
class EnemyShooter : public EnemyType {
public:
    /// Hands itself to its gun and listens to the level's start and end.
    void Awake() override;

    /// Starts firing (replacing a routine still running, so one shooter never fires twice as often).
    void StartAttack();
    /// Stops firing.
    void StopAttack();
    /// Waits a random cooldown, fires, and hands over to a fresh routine.
    Engine::Routine AttackCoroutine();
    /// Fires the gun once.
    void Attack() override;
    /// Drops the gun, then stops firing.
    void OnDeath() override;
    /// A lost arm drops the gun; it keeps firing.
    void DestroyWeapon();

    /// The gun, or null once it is gone.
    EnemyRangeWeapon* Weapon() const;
    /// Whether a firing routine is running.
    bool IsAttacking() const;
    /// Shortest wait between shots, seconds.
    float MinCooldown() const { return _minCooldown; }
    /// Longest wait between shots, seconds.
    float MaxCooldown() const { return _maxCooldown; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Handle<EnemyRangeWeapon> _weapon;
    float _minCooldown = 2.0f;
    float _maxCooldown = 4.0f;
    Engine::RoutineHandle _attack;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

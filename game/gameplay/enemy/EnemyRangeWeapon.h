// A gun in an enemy's hand: each shot is a projectile taken from the pool named after its template, fired
// from the muzzle straight at the player's hip.
#pragma once

#include "engine/assets/Prefab.h"
#include "engine/core/AssetRef.h"
#include "game/gameplay/enemy/EnemyWeapon.h"

namespace Engine {
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Enemy {

class EnemyShooter;

/// A weapon that fires pooled projectiles.
class EnemyRangeWeapon : public EnemyWeapon {
public:
    /// The shooter holding the gun; it names the target. Set by the shooter when it is created.
    Enemy::EnemyShooter* EnemyShooter = nullptr;

    /// Fires one projectile at the shooter's player from the spawn point; nothing without a target or a
    /// projectile to take.
    void Shoot();
    /// The pool shots are taken from: the projectile template's name.
    const std::string& ProjectileName() const;
    /// Speed a shot leaves the muzzle with, metres per second.
    float ProjectileVelocity() const { return _projectileVelocity; }
    /// The muzzle.
    Engine::Transform* SpawnPoint() const { return _spawnPoint; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::AssetRef<Engine::Prefab> _projectile;
    Engine::Transform* _spawnPoint = nullptr;
    float _projectileVelocity = 10.0f;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

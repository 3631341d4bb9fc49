// The shot is placed and turned before it wakes, so the projectile's own arming sees its final pose; its
// flight from then on is the physics engine's.
#include "game/gameplay/enemy/EnemyRangeWeapon.h"

#include "engine/assets/ObjectPool.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/Projectile.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

// The result is a reference, so the case without a template needs a string that outlives the call;
// the static one provides it.
const std::string& EnemyRangeWeapon::ProjectileName() const {
    static const std::string kNone;
    return _projectile ? _projectile->name() : kNone;
}

void EnemyRangeWeapon::Shoot() {
    // The target stays null until EnemyType::Init has run on the shooter, so a shot fired earlier
    // is dropped silently.
    Engine::Transform* target = EnemyShooter ? EnemyShooter->Player() : nullptr;
    if (!target || !_spawnPoint || !_projectile) return;
    const Engine::Vector3 from = _spawnPoint->position();
    // Unit length makes _projectileVelocity the whole speed: a direction of (0.6, 0, 0.8) at the
    // default 10 gives (6, 0, 8). The aim is the target's position at this moment, with no lead
    // for its movement.
    const Engine::Vector3 direction = (target->position() - from).normalized();
    Engine::GameObject* shot =
        Engine::ObjectPool::Take(ProjectileName(), from, Engine::Quaternion::LookRotation(direction));
    if (!shot) return;
    // A reused shot may have been parented to a body it struck, which can alter its local scale,
    // so the template's scale is written on each take, or one if the template has none.
    const auto& scale = _projectile->root().props.transform.scale;
    shot->transform()->SetLocalScale(scale ? *scale : Engine::Vector3::one());
    auto* projectile = shot->GetComponent<Projectile>();
    Engine::Rigidbody* body = projectile ? projectile->Rigidbody() : shot->GetComponent<Engine::Rigidbody>();
    if (body) body->SetVelocity(direction * _projectileVelocity);
}

void EnemyRangeWeapon::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyRangeWeapon>("EnemyRangeWeapon")
        .Base<EnemyWeapon>()
        .Field("_projectile", &EnemyRangeWeapon::_projectile)
        .Field("_spawnPoint", &EnemyRangeWeapon::_spawnPoint)
        .Field("_projectileVelocity", &EnemyRangeWeapon::_projectileVelocity);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

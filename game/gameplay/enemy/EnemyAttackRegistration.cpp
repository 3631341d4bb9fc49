// Ranged and exploding attacks in data. They derive from the enemy bases, which the enemy folder registers
// first.
#include "game/gameplay/enemy/EnemyAttackRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/Projectile.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void RegisterEnemyAttackTypes(Engine::TypeRegistry& registry) {
    Projectile::RegisterType(registry);
    EnemyRangeWeapon::RegisterType(registry);
    EnemyShooter::RegisterType(registry);
    EnemyBomber::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

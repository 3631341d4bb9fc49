// Ranged and exploding attacks in data.
#include "game/gameplay/enemy/EnemyAttackRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/enemy/Projectile.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void RegisterEnemyAttackTypes(Engine::TypeRegistry& registry) {
    Projectile::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

// The variant base keeps its collaborators only; every behaviour lives in the variants.
#include "game/gameplay/enemy/EnemyType.h"

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void EnemyType::Init(EnemyHealthController* enemyHealthController,
                     Level::DamageEffectCharacter* damageEffectCharacter, Engine::Transform* player) {
    _enemyHealthController = enemyHealthController;
    _damageEffectCharacter = damageEffectCharacter;
    _player = player;
}

void EnemyType::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyType>("EnemyType");
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

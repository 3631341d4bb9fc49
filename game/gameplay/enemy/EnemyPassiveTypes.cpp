// The passive variants share one registration: they differ only in their names in data.
#include "game/gameplay/enemy/EnemyPassiveTypes.h"

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

void RegisterPassiveEnemyTypes(Engine::TypeRegistry& registry) {
    registry.Component<EnemyNeutral>("EnemyNeutral").Base<EnemyType>();
    registry.Component<EnemySpecial>("EnemySpecial").Base<EnemyType>();
    registry.Component<EnemyThrower>("EnemyThrower").Base<EnemyType>();
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

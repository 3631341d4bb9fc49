// The registration function of the enemies' ranged and exploding attacks.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// Registers projectiles, range weapons, shooters and bombers.
void RegisterEnemyAttackTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

// Registration of the enemy folder's types: enemies, their body parts, weapons and effects.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// Registers every enemy component and enumeration, and the fighter's readers of enemy weapons.
void RegisterEnemyTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

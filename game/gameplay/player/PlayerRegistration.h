// The player folder's registration function.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Registers the fighter's components, the shared ragdoll bases and the joint types its prefab names.
void RegisterPlayerTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Characters::Player

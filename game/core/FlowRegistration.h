// Registration of the game-flow types: state machine, level selection, content loading, the SDK bootstrap,
// the level root and the enumerations they author.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Core {

/// Registers the game-flow types.
void RegisterFlowTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Core

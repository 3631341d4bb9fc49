// Rage mode's registration function.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Registers rage mode's controller, button, button pulse and the tutorial overlay.
void RegisterRageTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Characters::Player

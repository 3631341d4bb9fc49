// The level folder's registration function.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Registers the level root, level end, countdown, try-on pickups and collectibles.
void RegisterLevelTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Level

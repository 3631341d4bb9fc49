// The registration function of the level's destructibles and hazards.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Registers breakable boxes, explosive barrels, lava and saws.
void RegisterHazardTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Gameplay::Level

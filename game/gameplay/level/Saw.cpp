// A saw has no behaviour of its own; its blade spins and hurts through other components of its prefab.
#include "game/gameplay/level/Saw.h"

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Level {

void Saw::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<Saw>("Saw");
}

}  // namespace DEV::Scripts::Gameplay::Level

// A spinning saw blade. It carries the same burn rate as lava, but the harm it does comes from the damaging
// collider placed next to it on its object.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Marks an object as a saw.
class Saw : public Engine::Behaviour {
public:
    /// Health per second a saw is rated at (fixed); nothing reads it today.
    float DamagePerSec() const { return 25.0f; }

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Level

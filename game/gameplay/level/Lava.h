// A pool of lava: body segments flagged for it lose health per second of contact. The segments do the
// counting; lava only says how much it burns.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Marks an object as lava for the body segments resting on it.
class Lava : public Engine::Behaviour {
public:
    Lava();
    ~Lava() override;
    /// How many lava components exist, switched on or not: with none, no touched object can be lava.
    static int Count();

    /// Health a flagged segment loses per second of contact (fixed).
    float DamagePerSec() const { return 25.0f; }

    /// Makes sure the fighter's segments know lava when they touch it.
    void Awake() override;
    /// Hands the fighter's segments a reader that finds Lava on a touched object.
    static void InstallPlayerDamageReader();
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Level

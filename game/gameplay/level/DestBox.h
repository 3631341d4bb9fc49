// A breakable box of the scenery: every bump wears it down, and once worn out it falls apart into pieces that
// are cleared away a moment later.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Crumbles after the impulses of its collisions add up to its health.
class DestBox : public Engine::Behaviour {
public:
    /// Health left, in newton-seconds of collision impulse (50 when made).
    float Health() const { return _health; }
    /// Whether the box has fallen apart.
    bool IsBroken() const { return _isBroken; }

    /// Every collision wears the box down by the strength of its impulse, however weak.
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// Waits 2 s, then removes the pieces one by one, 0.01 to 0.1 s apart.
    Engine::Routine RemoveObjects();
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void Break();

    Engine::GameObject* _base = nullptr;
    Engine::GameObject* _other = nullptr;
    std::vector<Engine::GameObject*> _others;
    float _health = 50.0f;
    bool _isBroken = false;
};

}  // namespace DEV::Scripts::Gameplay::Level

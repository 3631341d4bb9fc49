// Turns a body's self-collision off: every pair of its colliders passes through each other.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Collider;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters {

/// Makes the listed colliders ignore each other.
class IgnoreCollisionInChild : public Engine::Behaviour {
public:
    /// Every collider of the body.
    const std::vector<Engine::Collider*>& Colliders() const { return _colliders; }

    /// Ignores every pair of the list.
    void Start() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Collider*> _colliders;
};

}  // namespace DEV::Scripts::Gameplay::Characters

// The owner of a ragdoll's segments: it sets the solver effort of every segment once, when the body is made.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters {

class RagdollCollider;

/// One body's list of segments.
class RagdollController : public Engine::Behaviour {
public:
    ~RagdollController() override = default;
    /// Gives every segment's body the custom position and velocity iteration counts.
    void SetupSolverIterationsValue();
    /// Every segment of the body, as authored.
    const std::vector<RagdollCollider*>& RagdollColliders() const { return _ragdollColliders; }

    /// Applies the solver counts.
    void Awake() override;
    /// Registers the base for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    std::vector<RagdollCollider*> _ragdollColliders;
    int _customSolverIterations = 10;
    int _customSolverVelocityIterations = 10;
};

/// An enemy's segment owner: the base as it is.
class EnemyRagdollController : public RagdollController {
public:
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters

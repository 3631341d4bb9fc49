// Long joint chains sag and jitter at the default solver effort; ten iterations keep limbs attached.
#include "game/gameplay/player/RagdollController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/player/RagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters {

// Passes one pair of solver iteration counts to the rigidbody of each listed segment when the
// owner wakes. Awake does this through the setup method, and PlayerRagdollController calls this
// Awake before linking its own segments.
void RagdollController::SetupSolverIterationsValue() {
    for (RagdollCollider* segment : _ragdollColliders) {
        Engine::Rigidbody* body = segment ? segment->Rigidbody() : nullptr;
        // Empty list entries and segments without a rigidbody are skipped, so one gap does not
        // stop the rest.
        if (!body) continue;
        body->SetSolverIterations(_customSolverIterations);
        body->SetSolverVelocityIterations(_customSolverVelocityIterations);
    }
}

void RagdollController::Awake() {
    SetupSolverIterationsValue();
}

void RagdollController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<RagdollController>("RagdollController")
        .Field("_ragdollColliders", &RagdollController::_ragdollColliders)
        .Field("_customSolverIterations", &RagdollController::_customSolverIterations)
        .Field("_customSolverVelocityIterations", &RagdollController::_customSolverVelocityIterations);
}

// Adds no fields of its own; the segment list and both counts come from the base.
void EnemyRagdollController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyRagdollController>("EnemyRagdollController").Base<RagdollController>();
}

}  // namespace DEV::Scripts::Gameplay::Characters

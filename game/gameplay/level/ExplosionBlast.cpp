// A body is found through each of its colliders, so bodies are de-duplicated: a segment with two colliders is
// still one segment, pushed once and hurt once.
#include "game/gameplay/level/ExplosionBlast.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/player/RagdollCollider.h"

namespace DEV::Scripts::Gameplay::Level {

void PhysicExplode(const BlastSettings& blast) {
    std::vector<Engine::Handle<Engine::Rigidbody>> bodies;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(blast.searchCentre, blast.radius)) {
        Engine::Rigidbody* body = collider->attachedRigidbody();
        if (!body) continue;
        if (std::find(bodies.begin(), bodies.end(), body) != bodies.end()) continue;
        bodies.emplace_back(body);
    }
    // Damage may end lives and destroy objects, so every body is looked up again before it is touched.
    for (const auto& handle : bodies) {
        Engine::Rigidbody* body = handle.Get();
        if (!body) continue;
        body->AddExplosionForce(blast.force, blast.centre, blast.radius, 1.0f, Engine::ForceMode::Force);
        if (blast.effect) {
            blast.effect->transform()->SetParent(blast.effectParent, true);
            blast.effect->Play();
        }
        Engine::GameObject* go = body->gameObject();
        if (auto* barrel = go->GetComponent<ExplosiveBarrel>()) {
            const Engine::Vector3 at =
                blast.activationAtCentreOfMass ? body->worldCenterOfMass() : body->position();
            if ((at - blast.activationCentre).magnitude() < blast.activationRadius) {
                if (blast.effect) blast.effect->Play();
                barrel->StartRoutine(barrel->ExplosionSeq());
            }
        }
        const float distance = (blast.centre - body->position()).magnitude();
        for (Characters::RagdollCollider* segment : go->GetComponents<Characters::RagdollCollider>())
            segment->ApplyDamage(ExplosionDamage(blast.damage, distance));
    }
}

}  // namespace DEV::Scripts::Gameplay::Level

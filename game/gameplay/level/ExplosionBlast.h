// The blast shared by explosive barrels and bombers: a push for every body in reach, damage over distance for
// every body segment, and the chain that sets off barrels close by.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

class ExplosiveBarrel;

/// Shortest distance a blast's damage is divided by, metres: a body whose position coincides with the
/// centre would otherwise take an endless amount.
inline constexpr float kMinBlastDistance = 0.1f;

/// damage / distance, with the distance held at kMinBlastDistance or more.
inline float ExplosionDamage(float damage, float distance) {
    return damage / (distance > kMinBlastDistance ? distance : kMinBlastDistance);
}

/// One blast's settings.
struct BlastSettings {
    /// Where colliders are gathered from, metres (a barrel's centre of mass, a bomber's hip).
    Engine::Vector3 searchCentre;
    /// Centre of the push and of the damage distances, metres.
    Engine::Vector3 centre;
    /// Reach of the search and of the push, metres.
    float radius = 5;
    /// Strength of the push.
    float force = 500;
    /// Barrels whose measured point lies closer than this to activationCentre go off too, metres.
    float activationRadius = 1;
    /// Point the barrel chain measures from, metres.
    Engine::Vector3 activationCentre;
    /// Whether other barrels are measured at their centre of mass (else at their body's position).
    bool activationAtCentreOfMass = false;
    /// Numerator of every segment's damage over distance.
    float damage = 20;
    /// The blast effect, moved under effectParent and played; may be null.
    Engine::ParticleSystem* effect = nullptr;
    /// Where the effect goes so it outlives the exploding object; null puts it at the top of the world.
    Engine::Transform* effectParent = nullptr;

    /// A blast whose search, push, damage and chain all centre on one point.
    static BlastSettings Around(const Engine::Vector3& centre, float radius, float force,
                                float activationRadius, float damage, Engine::ParticleSystem* effect,
                                Engine::Transform* effectParent) {
        BlastSettings b;
        b.searchCentre = b.centre = b.activationCentre = centre;
        b.radius = radius;
        b.force = force;
        b.activationRadius = activationRadius;
        b.damage = damage;
        b.effect = effect;
        b.effectParent = effectParent;
        return b;
    }
};

/// Pushes, hurts and chains as one blast does. Each body is visited once, however many colliders it has.
void PhysicExplode(const BlastSettings& blast);

}  // namespace DEV::Scripts::Gameplay::Level

// The record a collision message carries: who was hit, where, how fast and how hard.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class GameObject;

/// One collider pair in contact after a physics step, seen from one side. Damage code reads
/// impulse.magnitude().
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's rigid body, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The other side's object: its rigid body's object, or the collider's own without a body.
    GameObject* gameObject = nullptr;
    /// That object's transform.
    Transform* transform = nullptr;
    /// The contact points of the pair, normals pointing toward the receiving side.
    std::vector<ContactPoint> contacts;
    /// Velocity of the other body minus this body's before the step, metres per second.
    Vector3 relativeVelocity;
    /// Total contact impulse the step applied to the receiving side, summed over the points, newton-seconds.
    Vector3 impulse;

    /// Number of contact points.
    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// The contact at index (0 <= index < contactCount()).
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace Engine

// Small value types shared by the physics components and queries: force modes, freeze flags, joint motions,
// drives and limits, surface materials, ray hits and debug segments.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

/// How AddForce and AddTorque interpret their vector.
enum class ForceMode {
    Force = 0,           ///< Newtons (newton-metres for torque), integrated over the step.
    Impulse = 1,         ///< Newton-seconds: a change of momentum, divided by the mass.
    VelocityChange = 2,  ///< Metres per second (radians per second for torque), mass ignored.
    Acceleration = 5,    ///< Metres per second squared, integrated over the step, mass ignored.
};

/// Which world axes a body may not move along or turn about; flags combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

/// Freedom of one joint axis.
enum class ConfigurableJointMotion {
    Locked = 0,   ///< No motion along or about the axis.
    Limited = 1,  ///< Motion within the axis limit.
    Free = 2,     ///< Unrestricted motion.
};

/// A spring-damper that pulls a joint axis toward its target. Forces in newtons (torques in newton-metres).
struct JointDrive {
    /// Stiffness: N/m for linear axes, N·m/rad for angular axes.
    float positionSpring = 0;
    /// Damping: N·s/m for linear axes, N·m·s/rad for angular axes.
    float positionDamper = 0;
    /// Largest force (torque) the drive may apply.
    float maximumForce = 3.402823e38f;
    constexpr bool operator==(const JointDrive&) const = default;
};

/// A joint limit: metres for linear limits, degrees for angular ones.
struct SoftJointLimit {
    /// The limit value (metres or degrees).
    float limit = 0;
    /// Restitution when the limit is hit, 0..1.
    float bounciness = 0;
    /// Distance at which the limit starts acting (kept for data compatibility).
    float contactDistance = 0;
};

/// Surface response of a collider.
struct PhysicsMaterial {
    /// Friction coefficient while sliding.
    float dynamicFriction = 0.6f;
    /// Friction coefficient at rest (the solver uses one coefficient: the larger of the two).
    float staticFriction = 0.6f;
    /// Restitution, 0 (no bounce) to 1 (elastic).
    float bounciness = 0;
};

/// One contact between two colliders, as reported to one of them.
struct ContactPoint {
    /// Contact position in world space, metres.
    Vector3 point;
    /// Unit normal pointing from the other collider toward this one.
    Vector3 normal;
    /// Signed distance of the surfaces at the point (negative when penetrating), metres.
    float separation = 0;
    /// This side's collider.
    Collider* thisCollider = nullptr;
    /// The other side's collider.
    Collider* otherCollider = nullptr;
};

/// The nearest hit of a ray cast.
struct RaycastHit {
    /// Hit position in world space, metres.
    Vector3 point;
    /// Surface normal at the hit.
    Vector3 normal;
    /// Distance from the ray origin, metres.
    float distance = 0;
    /// The collider hit.
    Collider* collider = nullptr;
    /// Its rigid body, if any.
    Rigidbody* rigidbody = nullptr;
    /// The transform of the rigid body's object, or of the collider's object without one.
    Transform* transform = nullptr;
};

/// Whether scene queries report trigger colliders.
enum class QueryTriggerInteraction {
    Collide = 0,  ///< Triggers are reported.
    Ignore = 1,   ///< Triggers are skipped.
};

/// A coloured line segment of the physics debug view, in world space.
struct DebugLine {
    /// Start point, metres.
    Vector3 from;
    /// End point, metres.
    Vector3 to;
    /// Line colour.
    Color color;
};

}  // namespace Engine

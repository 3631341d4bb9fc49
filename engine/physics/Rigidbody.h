// The rigid body component: mass, damping, gravity, kinematic switch, freeze flags, velocities and forces.
// Its colliders are the enabled colliders on its object and on children that have no body of their own.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

namespace PhysicsDetail {
struct BodyRecord;
class WorldImpl;
}  // namespace PhysicsDetail

/// A simulated body. Works as plain data while no PhysicsWorld exists; joins the world when one does.
class Rigidbody : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    /// Mass in kilograms (at least 1e-7).
    float mass() const { return _mass; }
    void SetMass(float kilograms);
    /// Linear damping per second (0 = none): velocity shrinks by 1 / (1 + drag * dt) each step.
    float drag() const { return _drag; }
    void SetDrag(float perSecond);
    /// Angular damping per second, as drag.
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float perSecond);
    /// Whether world gravity acts on the body.
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body is moved by its transform or MovePosition and pushes others without being pushed.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    /// World axes the body may not move along or turn about.
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints value);
    /// Solver position iterations this body asks for (the world runs the largest request, at least 10).
    int solverIterations() const { return _solverIterations; }
    void SetSolverIterations(int count);
    /// Solver velocity iterations this body asks for (kept for data; the solver has one iteration count).
    int solverVelocityIterations() const { return _solverVelocityIterations; }
    void SetSolverVelocityIterations(int count);
    /// Fastest spin the body may reach, radians per second.
    float maxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    /// Velocity of the centre of mass, metres per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& metresPerSecond);
    /// Angular velocity in world axes, radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    /// Pose of the body's transform as the simulation has it.
    Vector3 position() const;
    /// Teleports the body and its transform.
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    /// Moves the body to p at the next step (kinematic bodies sweep there and push what they meet).
    void MovePosition(const Vector3& p);
    /// Turns the body to q at the next step.
    void MoveRotation(const Quaternion& q);

    /// Centre of mass relative to the transform, metres (computed from the colliders unless set).
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    /// Goes back to the centre of mass computed from the colliders.
    void ResetCenterOfMass();
    /// Centre of mass in world space, metres.
    Vector3 worldCenterOfMass() const;
    /// Diagonal inertia about the principal axes, kg·m².
    Vector3 inertiaTensor() const;

    /// Adds a force, acceleration, impulse or velocity change at the centre of mass.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a force given in the body's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// Adds a torque (or angular impulse, or angular velocity change) in world axes.
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// Adds a force at a world point, which also turns the body.
    void AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode = ForceMode::Force);
    /// Pushes the body away from centre: full strength at the centre, falling linearly to zero at radius
    /// (radius 0 means no fall-off). upwardsModifier lowers the centre by that many metres so the push lifts.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    /// Whether the simulation has put the body to sleep.
    bool IsSleeping() const;
    /// Puts the body to sleep until something wakes it.
    void Sleep();
    /// Wakes the body.
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsDetail::WorldImpl;
    friend struct PhysicsDetail::BodyRecord;
    void ApplyVelocityChange(const Vector3& dv);
    void ApplyAngularVelocityChange(const Vector3& dw);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    int _solverIterations = 6;
    int _solverVelocityIterations = 1;
    float _maxAngularVelocity = 50;
    bool _customCenterOfMass = false;
    Vector3 _centerOfMass;
    // Values kept while the body is outside a world (or not yet built), applied when it joins.
    Vector3 _velocity, _angularVelocity;
    Vector3 _pendingForce, _pendingTorque;
    PhysicsDetail::BodyRecord* _record = nullptr;
};

}  // namespace Engine

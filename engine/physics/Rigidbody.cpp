// The rigid body component: settings kept on the component and pushed into Bullet when the body is built.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine {

namespace {
using PhysicsDetail::CurrentWorld;
// Serves a body in two states, told apart by Built(), which gives null both without a record and
// when the record has no Bullet object yet. Once built, velocities, forces and poses act on the
// btRigidBody or go through the world; until then they collect in component fields or go to the
// transform. Settings stay on the component in either state, and a change is reported to the world
// if a record exists. Enabling adds the body to the current world, while disabling or destroying
// removes it.
btRigidBody* Built(PhysicsDetail::BodyRecord* rec) {
    return rec && rec->object ? rec->Body() : nullptr;
}
}  // namespace

// Covers a component deleted while it still holds a record, which would otherwise stay in the
// world without its owner. The world may already be gone, hence the null check.
Rigidbody::~Rigidbody() {
    if (_record)
        if (auto* w = CurrentWorld()) w->RemoveBody(this);
}

void Rigidbody::OnEnable() {
    if (auto* w = CurrentWorld()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (auto* w = CurrentWorld()) w->RemoveBody(this);
}

void Rigidbody::OnDestroy() {
    if (auto* w = CurrentWorld()) w->RemoveBody(this);
}

// Stores the value first, so the world reads the new one when notified. Without a record there is
// nothing to update. The do/while(0) makes the macro a single statement, and commas in the
// argument must sit inside parentheses, as in the std::max calls.
#define JB_BODY_SETTING(value)                                          \
    do {                                                                \
        value;                                                          \
        if (_record)                                                    \
            if (auto* w = CurrentWorld()) w->BodySettingsChanged(this); \
    } while (0)

// The floor keeps the divisions by _mass in AddForce and AddTorque finite, and keeps the mass
// above zero, which Bullet takes to mean a static body.
void Rigidbody::SetMass(float kilograms) {
    JB_BODY_SETTING(_mass = std::max(kilograms, 1e-7f));
}
void Rigidbody::SetDrag(float perSecond) {
    JB_BODY_SETTING(_drag = std::max(0.0f, perSecond));
}
void Rigidbody::SetAngularDrag(float perSecond) {
    JB_BODY_SETTING(_angularDrag = std::max(0.0f, perSecond));
}
void Rigidbody::SetUseGravity(bool value) {
    JB_BODY_SETTING(_useGravity = value);
}
void Rigidbody::SetIsKinematic(bool value) {
    if (value == _isKinematic) return;
    JB_BODY_SETTING(_isKinematic = value);
}
// Replaces the whole mask. To add one axis, combine it with the current constraints using |.
void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    JB_BODY_SETTING(_constraints = value);
}
void Rigidbody::SetSolverIterations(int count) {
    JB_BODY_SETTING(_solverIterations = std::max(1, count));
}
void Rigidbody::SetSolverVelocityIterations(int count) {
    _solverVelocityIterations = std::max(1, count);
}
void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    _maxAngularVelocity = std::max(0.0f, radiansPerSecond);
}

#undef JB_BODY_SETTING

// After the build Bullet holds the true value; _velocity covers only what was set or added
// beforehand.
Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = Built(_record)) return PhysicsDetail::FromBt(b->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (btRigidBody* b = Built(_record)) {
        if (_isKinematic) return;
        b->setLinearVelocity(PhysicsDetail::ToBt(v));
        // Bullet does not integrate a sleeping body, so without this the new velocity would have
        // no effect until something else woke it.
        b->activate(true);
    } else {
        _velocity = v;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Built(_record)) return PhysicsDetail::FromBt(b->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (btRigidBody* b = Built(_record)) {
        if (_isKinematic) return;
        b->setAngularVelocity(PhysicsDetail::ToBt(w));
        b->activate(true);
    } else {
        _angularVelocity = w;
    }
}

// The world is asked because a btRigidBody's own origin is its centre of mass, which can differ
// from the object's position.
Vector3 Rigidbody::position() const {
    if (Built(_record)) return CurrentWorld()->BodyPosition(*_record);
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (Built(_record)) return CurrentWorld()->BodyRotation(*_record);
    return transform()->rotation();
}

void Rigidbody::SetPosition(const Vector3& p) {
    // The rotation is read first because a teleport needs a full pose; a built body thus keeps its
    // simulated rotation. SetRotation does the same with the position.
    const Quaternion q = rotation();
    transform()->SetPosition(p);
    if (Built(_record)) CurrentWorld()->TeleportBody(*_record, p, q);
}

void Rigidbody::SetRotation(const Quaternion& q) {
    const Vector3 p = position();
    transform()->SetRotation(q);
    if (Built(_record)) CurrentWorld()->TeleportBody(*_record, p, q.normalized());
}

// On a built body this only records a target and queues it, leaving the transform alone here. A
// second call before the queue is handled overwrites the first, while MoveRotation uses its own
// flag and can share the same record.
void Rigidbody::MovePosition(const Vector3& p) {
    if (!Built(_record)) {
        transform()->SetPosition(p);
        return;
    }
    _record->hasMovePosition = true;
    _record->movePosition = p;
    CurrentWorld()->QueueMove(*_record);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!Built(_record)) {
        transform()->SetRotation(q);
        return;
    }
    _record->hasMoveRotation = true;
    _record->moveRotation = q.normalized();
    CurrentWorld()->QueueMove(*_record);
}

Vector3 Rigidbody::centerOfMass() const {
    if (Built(_record)) return PhysicsDetail::FromBt(_record->comLocal.getOrigin());
    return _customCenterOfMass ? _centerOfMass : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    _customCenterOfMass = true;
    _centerOfMass = local;
    if (auto* w = CurrentWorld()) w->BodyShapeChanged(this);
}

void Rigidbody::ResetCenterOfMass() {
    _customCenterOfMass = false;
    if (auto* w = CurrentWorld()) w->BodyShapeChanged(this);
}

// Unbuilt example: an object at (0, 5, 0) turned 90 degrees about z with local centre (1, 0, 0)
// gives (0, 5, 0) + (0, 1, 0) = (0, 6, 0).
Vector3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = Built(_record)) return PhysicsDetail::FromBt(b->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass();
}

// Before the build no shape inertia is known, so 0.1 times the mass is used on each axis.
// AddTorque relies on the same factor; keep them equal.
Vector3 Rigidbody::inertiaTensor() const {
    if (Built(_record)) return PhysicsDetail::FromBt(_record->unitInertia * _mass);
    return Vector3::one() * (0.1f * _mass);
}

// The linear factor scales the change per axis: with factor (0, 1, 1), a dv of (3, 0, 2) adds only
// (0, 0, 2).
void Rigidbody::ApplyVelocityChange(const Vector3& dv) {
    if (btRigidBody* b = Built(_record)) {
        b->setLinearVelocity(b->getLinearVelocity() + PhysicsDetail::ToBt(dv) * b->getLinearFactor());
        b->activate(true);
    } else {
        _velocity += dv;
    }
}

void Rigidbody::ApplyAngularVelocityChange(const Vector3& dw) {
    if (btRigidBody* b = Built(_record)) {
        b->setAngularVelocity(b->getAngularVelocity() + PhysicsDetail::ToBt(dw) * b->getAngularFactor());
        b->activate(true);
    } else {
        _angularVelocity += dw;
    }
}

// Reduces four modes to two operations: a force acting over the step, or an immediate velocity
// change. For mass 2 and a vector of length 10, Acceleration applies a force of 20, Impulse adds
// 10 / 2 = 5 m/s and VelocityChange adds 10 m/s.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* b = Built(_record);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            const Vector3 f = mode == ForceMode::Acceleration ? force * _mass : force;
            if (b) {
                b->applyCentralForce(PhysicsDetail::ToBt(f));
                b->activate(true);
            } else {
                _pendingForce += f;
            }
            break;
        }
        case ForceMode::Impulse:
            ApplyVelocityChange(force / _mass);
            break;
        case ForceMode::VelocityChange:
            ApplyVelocityChange(force);
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* b = Built(_record);
    const btVector3 t = PhysicsDetail::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            if (b) {
                b->applyTorque(t);
                b->activate(true);
            } else {
                _pendingTorque += torque;
            }
            break;
        case ForceMode::Acceleration:
            if (b) {
                // Bullet caches the world-space inverse inertia, so it is refreshed to match the
                // current rotation before being inverted.
                b->updateInertiaTensor();
                const btMatrix3x3& inv = b->getInvInertiaTensorWorld();
                // torque = I * alpha; I is the inverse of the world inverse inertia.
                b->applyTorque(inv.inverse() * t);
                b->activate(true);
            } else {
                // With mass 20 the assumed inertia is 2, so an angular acceleration of 3 is stored
                // as a torque of 6.
                _pendingTorque += torque * (0.1f * _mass);
            }
            break;
        case ForceMode::Impulse:
            if (b) {
                b->applyTorqueImpulse(t);
                b->activate(true);
            } else {
                _angularVelocity += torque / (0.1f * _mass);
            }
            break;
        case ForceMode::VelocityChange:
            ApplyAngularVelocityChange(torque);
            break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& point, ForceMode mode) {
    if (_isKinematic) return;
    btRigidBody* b = Built(_record);
    // Without a Bullet body the point is ignored and only the linear part is kept.
    if (!b) {
        AddForce(force, mode);
        return;
    }
    // The offset from the centre of mass is the lever arm from which Bullet derives the torque; a
    // point at the centre gives no spin.
    const btVector3 rel = PhysicsDetail::ToBt(point) - b->getCenterOfMassPosition();
    // Multiplying by the mass cancels Bullet's later division: for mass 2, a velocity change of 10
    // becomes an impulse of 20, which again yields 10 m/s.
    const btScalar scale = (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? _mass : 1;
    const btVector3 f = PhysicsDetail::ToBt(force) * scale;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b->applyForce(f, rel);
    else
        b->applyImpulse(f, rel);
    b->activate(true);
}

// Strength fades linearly with distance from the real explosion position: force 100, radius 10 and
// distance 4 give 100 * 0.6 = 60. A radius of zero or less means no cutoff and no fading. The push
// acts through the centre of mass, so it adds no spin.
void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const Vector3 com = worldCenterOfMass();
    const float distance = Vector3::Distance(com, explosionPosition);
    if (explosionRadius > 0 && distance > explosionRadius) return;
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowering the centre tilts the push upward, so blasts throw bodies into the air.
    const Vector3 centre = explosionPosition - Vector3::up() * upwardsModifier;
    Vector3 dir = (com - centre).normalized();
    // A body centred exactly on the lowered point has no direction to be pushed in, so it goes
    // straight up.
    if (dir.sqrMagnitude() == 0) dir = Vector3::up();
    AddForce(dir * (explosionForce * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Built(_record);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Built(_record)) {
        if (_isKinematic) return;
        // Velocities are cleared before the state changes, or the body would resume its old motion
        // on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Built(_record)) b->activate(true);
}

}  // namespace Engine

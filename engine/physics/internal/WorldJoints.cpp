// Joints in Bullet: rest frames captured from the pose when a joint is first built, 6-DOF constraints with
// limits per axis, and drives as implicit spring-dampers on the motor rows.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine::PhysicsDetail {

namespace {

// Brings an angle into [-pi, pi] by whole turns, so a drive's error follows the short way round:
// 1.5 pi comes back as -0.5 pi.
btScalar WrapAngle(btScalar a) {
    while (a > SIMD_PI)
        a -= SIMD_2_PI;
    while (a < -SIMD_PI)
        a += SIMD_2_PI;
    return a;
}

// Builds the joint's right-handed axes as the columns of a rotation, with the joint's axis as x
// and the secondary axis only steering y. An axis of (1,0,0) with a secondary of (1,1,0) gives z =
// (0,0,1) and then y = (0,1,0), which is the identity. A null joint gets the identity too.
btMatrix3x3 JointBasis(const ConfigurableJoint* cj) {
    if (!cj) return btMatrix3x3::getIdentity();
    btVector3 x = ToBt(cj->axis());
    // A zero axis has no direction to normalize, so it falls back to X.
    if (x.length2() < btScalar(1e-12)) x = btVector3(1, 0, 0);
    x.normalize();
    btVector3 y = ToBt(cj->secondaryAxis());
    btVector3 z = x.cross(y);
    // The cross product vanishes when the secondary axis is zero or parallel to x; any
    // perpendicular then serves as y.
    if (z.length2() < btScalar(1e-12)) {
        btVector3 p, q;
        btPlaneSpace1(x, p, q);
        y = p;
        z = x.cross(y);
    }
    z.normalize();
    // Recomputed because the given secondary axis need not be perpendicular to x. It is already
    // unit length, since z and x are perpendicular unit vectors.
    y = z.cross(x);
    // The constructor takes its values row by row, so this order puts x, y and z in the columns.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

}  // namespace

// The XYZ rotation order has to match matrixToEulerXYZ, which turns target rotations into the
// angles these axes are driven to.
DriveConstraint::DriveConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                 const btTransform& frameB)
    : btGeneric6DofSpring2Constraint(a, b, frameA, frameB, RO_XYZ) {}

// Indices 0 to 2 are the linear axes and 3 to 5 the angular ones. This only stores the drive and
// switches the motor row on or off; speed, softness and force are worked out afresh in getInfo2.
void DriveConstraint::SetAxis(int index, const Axis& axis) {
    _axes[index] = axis;
    // The motor rows use our softness only with this flag; without it they would be rigid.
    m_flags |= BT_6DOF_FLAGS_CFM_MOTO2 << (index * BT_6DOF_FLAGS_AXIS_SHIFT2);
    if (index < 3) {
        m_linearLimits.m_enableMotor[index] = axis.active;
        // Bullet's own servo and spring stay off, as they would act on the axis on top of the
        // spring-damper.
        m_linearLimits.m_servoMotor[index] = false;
        m_linearLimits.m_enableSpring[index] = false;
    } else {
        btRotationalLimitMotor2& m = m_angularLimits[index - 3];
        m.m_enableMotor = axis.active;
        m.m_servoMotor = false;
        m.m_enableSpring = false;
    }
}

void DriveConstraint::getInfo2(btConstraintInfo2* info) {
    // getInfo1 has just measured the axes; turn each driven axis's spring k and damper d into the target
    // velocity and softness of its motor row so the solver applies dt * (k * error + d * velocity error)
    // implicitly, which stays stable however stiff the spring.
    const btScalar dt = btScalar(1) / info->fps;
    const btRigidBody& a = getRigidBodyA();
    const btRigidBody& b = getRigidBodyB();
    for (int i = 0; i < 6; ++i) {
        const Axis& d = _axes[i];
        if (!d.active) continue;
        // The implicit form divides by this sum. With spring 10000, damper 100 and dt 0.02 it is
        // 200 + 100 = 300.
        const btScalar denom = d.spring * dt + d.damper;
        if (denom <= 0) continue;
        btScalar error, effInvMass, rateNow;
        if (i < 3) {
            error = m_calculatedLinearDiff[i] - d.target;
            // Bullet's fixed body has an inverse mass of zero, so a joint to the world counts only
            // the jointed body here.
            effInvMass = a.getInvMass() + b.getInvMass();
            const btVector3 ax = m_calculatedTransformA.getBasis().getColumn(i);
            rateNow = ax.dot(b.getLinearVelocity() - a.getLinearVelocity());
        } else {
            error = WrapAngle(m_calculatedAxisAngleDiff[i - 3] - d.target);
            const btVector3 ax = m_calculatedAxis[i - 3];
            effInvMass =
                ax.dot(a.getInvInertiaTensorWorld() * ax) + ax.dot(b.getInvInertiaTensorWorld() * ax);
            rateNow =
                ax.dot(a.getAngularVelocity() - b.getAngularVelocity());  // the angles grow the other way
        }
        // Neither body can be moved along this axis, and the softness below divides by this value.
        if (effInvMass <= SIMD_EPSILON) continue;
        // The rate of the axis coordinate the spring-damper wants after this step (the motor's target), and
        // the softness that lets the row fall short of it by the spring's give.
        const btScalar rate = (-d.spring * error + d.damper * d.targetVelocity) / denom;
        // Dividing by the inverse mass makes the softness relative to the row's own response. With
        // the sum of 300, dt 0.02 and an inverse mass of 1 it is 1 / 6, about 0.17, so the soft
        // row is used; spring 100 and damper 10 give about 4.2 and take the explicit branch.
        const btScalar cfm = btScalar(1) / (dt * denom * effInvMass);
        btScalar target = rate, rowCfm = cfm, rowForce = d.maxForce;
        if (cfm >= btScalar(0.5)) {
            // Bullet's joint rows only converge with a softness below one. A drive this weak next to its
            // body's inertia is stable when applied explicitly: a rigid row that saturates at the impulse of
            // the spring-damper this step.
            const btScalar impulse = dt * (-d.spring * error + d.damper * (d.targetVelocity - rateNow));
            // The offset puts the target speed far out of reach, so the force cap decides the push
            // and the sign only its direction. With spring 100, damper 10, an error of 0.1, dt
            // 0.02 and no motion, the impulse is -0.2 and the cap 0.2 * 50 = 10, unless maxForce
            // is lower.
            target = rateNow + (impulse >= 0 ? btScalar(1000) : btScalar(-1000));
            rowCfm = 0;
            rowForce = std::min(d.maxForce, btFabs(impulse) * info->fps);
        }
        if (i < 3) {
            m_linearLimits.m_targetVelocity[i] = -target;  // linear motor rows run against the coordinate
            m_linearLimits.m_motorCFM[i] = rowCfm;
            m_linearLimits.m_maxMotorForce[i] = rowForce;
        } else {
            btRotationalLimitMotor2& m = m_angularLimits[i - 3];
            m.m_targetVelocity = target;
            m.m_motorCFM = rowCfm;
            m.m_maxMotorForce = rowForce;
        }
    }
    // The base class reads the motor fields while filling in its rows, so they must be written
    // before this call.
    btGeneric6DofSpring2Constraint::getInfo2(info);
}

// Registers a joint once; a second call does nothing. The record is owned by _joints, while the
// joint and the queue hold plain pointers to it, which stay good as the vector grows because the
// record itself is on the heap.
void WorldImpl::AddJoint(Joint* j) {
    if (j->_record) return;
    auto rec = std::make_unique<JointRecord>();
    rec->joint = j;
    rec->configurable = dynamic_cast<ConfigurableJoint*>(j);
    rec->handle = j;
    j->_record = rec.get();
    JointRecord* raw = rec.get();
    _joints.push_back(std::move(rec));
    QueueJoint(*raw);
}

// The constraint and the queue entry go before the record, because erasing it from _joints frees
// it and would leave both pointing at or owned by dead memory.
void WorldImpl::RemoveJoint(Joint* j) {
    JointRecord* rec = j->_record;
    if (!rec) return;
    DestroyConstraint(*rec);
    std::erase(_jointQueue, rec);
    j->_record = nullptr;
    std::erase_if(_joints, [rec](const auto& r) { return r.get() == rec; });
}

void WorldImpl::JointRebuild(Joint* j, bool resetRest) {
    JointRecord* rec = j->_record;
    if (!rec) return;
    // Without the reset a rebuild reuses the captured frames, so a joint that is stretched or
    // turned at that moment does not take that pose as its rest.
    if (resetRest) rec->hasRest = false;
    QueueJoint(*rec);
}

// With no drive built there is nothing to update; BuildJoint reads the current settings when it
// makes one.
void WorldImpl::JointDrivesChanged(Joint* j) {
    JointRecord* rec = j->_record;
    if (rec && rec->drive) ApplyJointDrives(*rec);
}

void WorldImpl::JointTargetRotationChanged(Joint* j) {
    JointRecord* rec = j->_record;
    if (!rec || !rec->drive) return;
    // Pose copiers set this every step: only the three angular targets move.
    btVector3 angles(0, 0, 0);
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        btMatrix3x3(ToBt(Quaternion::Inverse(rec->configurable->_targetRotation))), angles);
    bool changed = false;
    // SetTarget stands before the "or" so that it runs for all three axes even after one has
    // changed.
    for (int i = 0; i < 3; ++i)
        changed = rec->drive->SetTarget(3 + i, angles[i]) || changed;
    // Sleeping bodies would not follow the new target, while setting an equal one again lets them
    // sleep on.
    if (changed) {
        rec->drive->getRigidBodyA().activate(true);
        rec->drive->getRigidBodyB().activate(true);
    }
}

void WorldImpl::JointLimitsChanged(Joint* j) {
    JointRecord* rec = j->_record;
    if (rec && rec->drive) ApplyJointSettings(*rec);
}

// The queued flag keeps a record from entering the queue twice, however often it is marked dirty.
void WorldImpl::QueueJoint(JointRecord& rec) {
    rec.dirty = true;
    if (!rec.queued) {
        rec.queued = true;
        _jointQueue.push_back(&rec);
    }
    _structureDirty = true;
}

// Finds joints through the bodies noted at their last successful build, which are null while a
// joint has no constraint.
void WorldImpl::JointsOfBodyDirty(BodyRecord* body) {
    for (auto& j : _joints)
        if (j->own == body || j->connected == body) QueueJoint(*j);
}

// Both bodies are woken, since they may have been resting on the joint. The rest frames are kept
// for the next build, and drive is cleared because it points into the constraint being freed.
void WorldImpl::DestroyConstraint(JointRecord& rec) {
    if (!rec.constraint) return;
    _world->removeConstraint(rec.constraint.get());
    btRigidBody& a = rec.constraint->getRigidBodyA();
    btRigidBody& b = rec.constraint->getRigidBodyB();
    a.activate(true);
    b.activate(true);
    rec.constraint.reset();
    rec.drive = nullptr;
    rec.own = rec.connected = nullptr;
}

// Replaces the joint's constraint from its present settings. The old one goes first, so each early
// return leaves the joint without a constraint.
void WorldImpl::BuildJoint(JointRecord& rec) {
    rec.dirty = false;
    DestroyConstraint(rec);
    Joint* j = rec.joint;
    Rigidbody* ownRb = j->GetComponent<Rigidbody>();
    BodyRecord* own = ownRb ? ownRb->_record : nullptr;
    if (!own || !own->object) {
        if (!rec.warned && !ownRb)
            Log::Warning("Joint on '{}' needs a Rigidbody on the same object", j->name());
        rec.warned = true;
        return;
    }
    if (j->_connectedBody.Id() && !j->_connectedBody) {
        // The connected body is gone: hold on to the world where the joint is now.
        j->_connectedBody.Reset();
        rec.hasRest = false;
    }
    Rigidbody* conn = j->connectedBody();
    BodyRecord* connected = conn ? conn->_record : nullptr;
    if (conn && (!connected || !connected->object)) return;  // waits until that body joins
    if (conn == ownRb) return;

    // Frames are captured once for each connected body; later rebuilds skip this, so they keep the
    // original rest pose.
    if (!rec.hasRest || !(rec.restConnectedBody == conn)) {
        Transform* ot = j->transform();
        const btTransform ownPose = PoseOf(*ot);
        const btVector3 anchorWorld = ToBt(ot->TransformPoint(j->anchor()));
        rec.restOwn.setBasis(JointBasis(rec.configurable));
        rec.restOwn.setOrigin(ownPose.inverse() * anchorWorld);
        const btTransform jointWorld = ownPose * rec.restOwn;
        Transform* ct = conn ? conn->transform() : nullptr;
        // Puts the connected anchor where the joint's own anchor is now, so the joint starts with
        // no offset. Otherwise the configured anchor stands, and any gap between the two is an
        // error from the start.
        if (j->_autoConfigureConnectedAnchor)
            j->_connectedAnchor = ct ? ct->InverseTransformPoint(FromBt(anchorWorld)) : FromBt(anchorWorld);
        const btVector3 connAnchorWorld =
            ToBt(ct ? ct->TransformPoint(j->_connectedAnchor) : j->_connectedAnchor);
        const btTransform connPose = ct ? PoseOf(*ct) : btTransform::getIdentity();
        // Expresses the joint's world axes in the connected body's space, so both frames line up
        // and all three angles read zero at the captured pose. The transpose serves as the inverse
        // of a rotation.
        rec.restConnected.setBasis(connPose.getBasis().transpose() * jointWorld.getBasis());
        rec.restConnected.setOrigin(connPose.inverse() * connAnchorWorld);
        rec.restConnectedBody = conn;
        rec.hasRest = true;
    }
    // Bullet measures constraint frames from the centre of mass, so the rest frames are shifted by
    // it. An anchor at (0,1,0) with an unrotated comLocal at (0,0.5,0) ends up at (0,0.5,0).
    const btTransform frameB = own->comLocal.inverse() * rec.restOwn;
    const btTransform frameA =
        connected ? connected->comLocal.inverse() * rec.restConnected : rec.restConnected;
    // The connected body, or Bullet's fixed one, is A and the joint's own body is B. Axis
    // positions are thus the own body's place seen from the other, and swapping them would flip
    // the signs used by the drives.
    btRigidBody& bodyA = connected ? *connected->Body() : btTypedConstraint::getFixedBody();
    if (rec.configurable) {
        auto c = std::make_unique<DriveConstraint>(bodyA, *own->Body(), frameA, frameB);
        rec.drive = c.get();
        rec.constraint = std::move(c);
    } else {
        auto c =
            std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, *own->Body(), frameA, frameB, RO_XYZ);
        // Equal lower and upper limits lock an axis, so a joint that is not configurable holds all
        // six rigidly.
        for (int i = 0; i < 6; ++i)
            c->setLimit(i, 0, 0);
        rec.constraint = std::move(c);
    }
    rec.own = own;
    rec.connected = connected;
    if (rec.drive) ApplyJointSettings(rec);
    // The second argument turns off collisions between the two jointed bodies unless the joint
    // enables them.
    _world->addConstraint(rec.constraint.get(), !j->_enableCollision);
    own->Body()->activate(true);
    if (connected) connected->Body()->activate(true);
}

void WorldImpl::ApplyJointSettings(JointRecord& rec) {
    ConfigurableJoint* cj = rec.configurable;
    DriveConstraint* c = rec.drive;
    if (!cj || !c) return;
    constexpr btScalar kFree = 1, kFreeHi = -1;  // lower above upper means no limit
    // A negative limit would put the lower bound above the upper and free the axis; clamped to
    // zero it locks instead.
    const btScalar lin = std::max(0.0f, cj->_linearLimit.limit);
    for (int i = 0; i < 6; ++i) {
        btScalar lo = 0, hi = 0;
        switch (cj->_motion[i]) {
            case ConfigurableJointMotion::Locked:
                lo = hi = 0;
                break;
            case ConfigurableJointMotion::Free:
                lo = kFree;
                hi = kFreeHi;
                break;
            case ConfigurableJointMotion::Limited:
                if (i < 3) {
                    lo = -lin;
                    hi = lin;
                } else if (i == 3) {
                    // X has separate bounds and may be lopsided: -20 and 70 degrees become about
                    // -0.35 and 1.22 radians.
                    lo = cj->_lowAngularXLimit.limit * SIMD_RADS_PER_DEG;
                    hi = cj->_highAngularXLimit.limit * SIMD_RADS_PER_DEG;
                } else {
                    // The middle Euler axis cannot reach a quarter turn.
                    const float deg =
                        std::min(std::fabs(i == 4 ? cj->_angularYLimit.limit : cj->_angularZLimit.limit),
                                 i == 4 ? 89.0f : 180.0f);
                    // Y and Z are symmetric about the rest pose. A limit of 120 degrees is cut to
                    // 89 on Y but stays 120 on Z.
                    lo = -deg * SIMD_RADS_PER_DEG;
                    hi = deg * SIMD_RADS_PER_DEG;
                }
                break;
        }
        c->setLimit(i, lo, hi);
        // An axis takes a single bounce value, so X uses that of its high limit for both ends.
        const float bounce =
            i < 3 ? cj->_linearLimit.bounciness
                  : (i == 3 ? cj->_highAngularXLimit.bounciness
                            : (i == 4 ? cj->_angularYLimit.bounciness : cj->_angularZLimit.bounciness));
        c->setBounce(i, bounce);
    }
    ApplyJointDrives(rec);
    c->getRigidBodyA().activate(true);
    c->getRigidBodyB().activate(true);
}

void WorldImpl::ApplyJointDrives(JointRecord& rec) {
    ConfigurableJoint* cj = rec.configurable;
    DriveConstraint* c = rec.drive;
    if (!cj || !c) return;
    // The drives aim at inverse(targetRotation), measured the way the constraint measures its angles.
    btVector3 angles(0, 0, 0);
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        btMatrix3x3(ToBt(Quaternion::Inverse(cj->_targetRotation))), angles);
    bool changed = false;
    for (int i = 0; i < 6; ++i) {
        // Each linear axis has its own drive, angular X uses drive 3, and angular Y and Z share
        // drive 4.
        const JointDrive& jd = cj->_drives[i < 3 ? i : (i == 3 ? 3 : 4)];
        DriveConstraint::Axis a;
        a.spring = std::max(0.0f, jd.positionSpring);
        a.damper = std::max(0.0f, jd.positionDamper);
        a.maxForce = std::max(0.0f, jd.maximumForce);
        // A drive needs a spring or a damper and some force to act with; otherwise its motor row
        // is switched off.
        a.active = (a.spring > 0 || a.damper > 0) && a.maxForce > 0;
        a.target = i < 3 ? cj->_targetPosition[i] : angles[i - 3];
        // The angular targets come from the inverse of the target rotation, so the angular
        // velocity is negated to run the same way.
        a.targetVelocity = i < 3 ? cj->_targetVelocity[i] : -cj->_targetAngularVelocity[i - 3];
        const DriveConstraint::Axis& old = c->axisDrive(i);
        // The comparison has to come before SetAxis, which overwrites the stored drive.
        changed = changed || old.active != a.active || old.spring != a.spring || old.damper != a.damper ||
                  old.maxForce != a.maxForce || old.target != a.target ||
                  old.targetVelocity != a.targetVelocity;
        c->SetAxis(i, a);
    }
    if (changed) {
        c->getRigidBodyA().activate(true);
        c->getRigidBodyB().activate(true);
    }
}

}  // namespace Engine::PhysicsDetail

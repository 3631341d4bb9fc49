// The configurable joint: six axes each locked, limited or free, with spring drives toward a target pose.
// Ragdoll limbs use it with locked linear axes and angular drives pulled toward an animated pose.
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

/// Joint space: X along axis(), Y along secondaryAxis() (made orthogonal), Z = X × Y. Angular targets are
/// relative to the rest pose: a targetRotation t drives the body to restLocalRotation * inverse(t) in the
/// joint frame, so targetRotation = inverse(wanted) * rest turns the limb to `wanted`. Linear drives pull
/// the anchor's offset from the connected anchor, in the connected joint frame, toward targetPosition.
/// Drives, targets and limits may change every step while running.
class ConfigurableJoint : public Joint {
public:
    /// Second axis in this object's local space.
    const Vector3& secondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const Vector3& local);

    /// Freedom of each axis (default Free).
    ConfigurableJointMotion xMotion() const { return _motion[0]; }
    ConfigurableJointMotion yMotion() const { return _motion[1]; }
    ConfigurableJointMotion zMotion() const { return _motion[2]; }
    ConfigurableJointMotion angularXMotion() const { return _motion[3]; }
    ConfigurableJointMotion angularYMotion() const { return _motion[4]; }
    ConfigurableJointMotion angularZMotion() const { return _motion[5]; }
    void SetXMotion(ConfigurableJointMotion m) { SetMotion(0, m); }
    void SetYMotion(ConfigurableJointMotion m) { SetMotion(1, m); }
    void SetZMotion(ConfigurableJointMotion m) { SetMotion(2, m); }
    void SetAngularXMotion(ConfigurableJointMotion m) { SetMotion(3, m); }
    void SetAngularYMotion(ConfigurableJointMotion m) { SetMotion(4, m); }
    void SetAngularZMotion(ConfigurableJointMotion m) { SetMotion(5, m); }
    /// Motion of axis 0..5 (X, Y, Z, angular X, Y, Z); other indices throw std::out_of_range.
    ConfigurableJointMotion motion(int axisIndex) const;
    void SetMotion(int axisIndex, ConfigurableJointMotion m);

    /// Distance the limited linear axes may move from the rest position, metres.
    const SoftJointLimit& linearLimit() const { return _linearLimit; }
    void SetLinearLimit(const SoftJointLimit& l);
    /// Lower and upper limits of the angular X axis, degrees.
    const SoftJointLimit& lowAngularXLimit() const { return _lowAngularXLimit; }
    void SetLowAngularXLimit(const SoftJointLimit& l);
    const SoftJointLimit& highAngularXLimit() const { return _highAngularXLimit; }
    void SetHighAngularXLimit(const SoftJointLimit& l);
    /// Symmetric limits of the angular Y and Z axes, degrees.
    const SoftJointLimit& angularYLimit() const { return _angularYLimit; }
    void SetAngularYLimit(const SoftJointLimit& l);
    const SoftJointLimit& angularZLimit() const { return _angularZLimit; }
    void SetAngularZLimit(const SoftJointLimit& l);

    /// Linear drives along joint X, Y and Z.
    const JointDrive& xDrive() const { return _drives[0]; }
    const JointDrive& yDrive() const { return _drives[1]; }
    const JointDrive& zDrive() const { return _drives[2]; }
    void SetXDrive(const JointDrive& d) { SetDrive(0, d); }
    void SetYDrive(const JointDrive& d) { SetDrive(1, d); }
    void SetZDrive(const JointDrive& d) { SetDrive(2, d); }
    /// Angular drive about joint X (twist).
    const JointDrive& angularXDrive() const { return _drives[3]; }
    void SetAngularXDrive(const JointDrive& d) { SetDrive(3, d); }
    /// Angular drive about joint Y and Z (swing).
    const JointDrive& angularYZDrive() const { return _drives[4]; }
    void SetAngularYZDrive(const JointDrive& d) { SetDrive(4, d); }

    /// Target offset of the linear drives in joint space, metres.
    const Vector3& targetPosition() const { return _targetPosition; }
    void SetTargetPosition(const Vector3& p);
    /// Target velocity of the linear drives in joint space, metres per second.
    const Vector3& targetVelocity() const { return _targetVelocity; }
    void SetTargetVelocity(const Vector3& v);
    /// Target of the angular drives in joint space, relative to the rest pose (see the class comment).
    const Quaternion& targetRotation() const { return _targetRotation; }
    void SetTargetRotation(const Quaternion& q);
    /// Target angular velocity of the angular drives in joint space, radians per second.
    const Vector3& targetAngularVelocity() const { return _targetAngularVelocity; }
    void SetTargetAngularVelocity(const Vector3& w);

private:
    friend class PhysicsDetail::WorldImpl;
    void SetDrive(int index, const JointDrive& d);

    Vector3 _secondaryAxis{0, 1, 0};
    ConfigurableJointMotion _motion[6] = {ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free,
                                          ConfigurableJointMotion::Free, ConfigurableJointMotion::Free};
    SoftJointLimit _linearLimit, _lowAngularXLimit, _highAngularXLimit, _angularYLimit, _angularZLimit;
    JointDrive _drives[5];
    Vector3 _targetPosition, _targetVelocity, _targetAngularVelocity;
    Quaternion _targetRotation;
};

}  // namespace Engine

// Joint components: settings kept on the component; the world rebuilds or retunes the constraint.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine {

namespace {
using PhysicsDetail::CurrentWorld;
}  // namespace

// Holds joint settings on the component and tells the current physics world which kind of update a
// change needs. Enabling registers the joint and disabling or destroying it removes it. Setters
// store the value first and then pick a route: a rebuild for bodies, anchors and axes, or a
// lighter update for limits, drives or the target rotation. These notifications are skipped while
// _record is null, so a joint can be configured before it is registered.
Joint::~Joint() {
    if (_record)
        if (auto* w = CurrentWorld()) w->RemoveJoint(this);
}

void Joint::OnEnable() {
    if (auto* w = CurrentWorld()) w->AddJoint(this);
}

void Joint::OnDisable() {
    if (auto* w = CurrentWorld()) w->RemoveJoint(this);
}

void Joint::OnDestroy() {
    if (auto* w = CurrentWorld()) w->RemoveJoint(this);
}

void Joint::MarkRebuild() {
    if (_record)
        if (auto* w = CurrentWorld()) w->JointRebuild(this, true);
}

void Joint::MarkDrivesChanged() {
    if (_record)
        if (auto* w = CurrentWorld()) w->JointDrivesChanged(this);
}

void Joint::MarkTargetRotationChanged() {
    if (_record)
        if (auto* w = CurrentWorld()) w->JointTargetRotationChanged(this);
}

void Joint::MarkLimitsChanged() {
    if (_record)
        if (auto* w = CurrentWorld()) w->JointLimitsChanged(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    // Equality alone is not enough to skip: a non-null body is stored again if the handle that
    // compares equal to it carries no id.
    if (_connectedBody == body && (_connectedBody.Id() || !body)) return;
    _connectedBody = body;
    MarkRebuild();
}

void Joint::SetAnchor(const Vector3& local) {
    _anchor = local;
    MarkRebuild();
}

void Joint::SetAxis(const Vector3& local) {
    _axis = local;
    MarkRebuild();
}

Vector3 Joint::connectedAnchor() const {
    return _connectedAnchor;
}

void Joint::SetConnectedAnchor(const Vector3& value) {
    _connectedAnchor = value;
    // While the anchor is configured automatically the value is only stored, since the constraint
    // does not depend on it; switching the automatic mode off requests the rebuild.
    if (!_autoConfigureConnectedAnchor) MarkRebuild();
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    if (_autoConfigureConnectedAnchor == value) return;
    _autoConfigureConnectedAnchor = value;
    MarkRebuild();
}

void Joint::SetEnableCollision(bool value) {
    if (_enableCollision == value) return;
    _enableCollision = value;
    // Passes false where MarkRebuild passes true, so this cannot be folded into a MarkRebuild
    // call.
    if (_record)
        if (auto* w = CurrentWorld()) w->JointRebuild(this, false);
}

void ConfigurableJoint::SetSecondaryAxis(const Vector3& local) {
    _secondaryAxis = local;
    MarkRebuild();
}

ConfigurableJointMotion ConfigurableJoint::motion(int axisIndex) const {
    if (axisIndex < 0 || axisIndex > 5) throw std::out_of_range("axisIndex");
    return _motion[axisIndex];
}

void ConfigurableJoint::SetMotion(int axisIndex, ConfigurableJointMotion m) {
    if (axisIndex < 0 || axisIndex > 5) throw std::out_of_range("axisIndex");
    _motion[axisIndex] = m;
    // A changed motion takes the same route as a changed limit and requests no rebuild.
    MarkLimitsChanged();
}

void ConfigurableJoint::SetLinearLimit(const SoftJointLimit& l) {
    _linearLimit = l;
    MarkLimitsChanged();
}
void ConfigurableJoint::SetLowAngularXLimit(const SoftJointLimit& l) {
    _lowAngularXLimit = l;
    MarkLimitsChanged();
}
void ConfigurableJoint::SetHighAngularXLimit(const SoftJointLimit& l) {
    _highAngularXLimit = l;
    MarkLimitsChanged();
}
void ConfigurableJoint::SetAngularYLimit(const SoftJointLimit& l) {
    _angularYLimit = l;
    MarkLimitsChanged();
}
void ConfigurableJoint::SetAngularZLimit(const SoftJointLimit& l) {
    _angularZLimit = l;
    MarkLimitsChanged();
}

void ConfigurableJoint::SetDrive(int index, const JointDrive& d) {
    // The index comes from the header's setters: 0 to 2 are the linear axes, 3 is twist and 4 is
    // shared by both swing axes, hence five drives for six motions.
    _drives[index] = d;
    MarkDrivesChanged();
}

void ConfigurableJoint::SetTargetPosition(const Vector3& p) {
    // An equal target returns early, so code that sets the same target every step causes no work
    // in the world.
    if (p == _targetPosition) return;
    _targetPosition = p;
    MarkDrivesChanged();
}
void ConfigurableJoint::SetTargetVelocity(const Vector3& v) {
    if (v == _targetVelocity) return;
    _targetVelocity = v;
    MarkDrivesChanged();
}
void ConfigurableJoint::SetTargetRotation(const Quaternion& q) {
    // Normalized before the comparison, so a scaled copy of the current rotation is not mistaken
    // for a new target.
    const Quaternion n = q.normalized();
    if (n == _targetRotation) return;
    _targetRotation = n;
    MarkTargetRotationChanged();
}
void ConfigurableJoint::SetTargetAngularVelocity(const Vector3& w) {
    if (w == _targetAngularVelocity) return;
    _targetAngularVelocity = w;
    MarkDrivesChanged();
}

}  // namespace Engine

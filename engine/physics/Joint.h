// The base of joints: a link from the rigid body on this object to a connected body or to the world.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
struct JointRecord;
class WorldImpl;
}  // namespace PhysicsDetail

/// A constraint between this object's rigid body and connectedBody (null = the world). Needs a Rigidbody on
/// the same object. The pose when the joint is first built is its rest pose; changing the bodies, anchors or
/// axes rebuilds it from the pose of that moment.
class Joint : public Component {
public:
    ~Joint() override;

    /// The body at the other end, or null for the world.
    Rigidbody* connectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    /// Anchor point in this object's local space, metres.
    const Vector3& anchor() const { return _anchor; }
    void SetAnchor(const Vector3& local);
    /// Primary axis in this object's local space.
    const Vector3& axis() const { return _axis; }
    void SetAxis(const Vector3& local);
    /// Anchor on the connected body in its local space (world space without one), metres. While
    /// autoConfigureConnectedAnchor is on it is computed to coincide with anchor when the joint is built.
    Vector3 connectedAnchor() const;
    void SetConnectedAnchor(const Vector3& value);
    /// Whether the connected anchor is computed from the pose.
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool value);
    /// Whether the two linked bodies collide with each other.
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Asks the world to rebuild the constraint at the next step.
    void MarkRebuild();
    /// Pushes drive and target values into a built constraint now.
    void MarkDrivesChanged();
    /// Pushes axis motions and limits (and the drives) into a built constraint now.
    void MarkLimitsChanged();
    /// Pushes a new target rotation into a built constraint now.
    void MarkTargetRotationChanged();

private:
    friend class PhysicsDetail::WorldImpl;
    Handle<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis{1, 0, 0};
    Vector3 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    PhysicsDetail::JointRecord* _record = nullptr;
};

}  // namespace Engine

// Transforms: local pose (position, rotation, scale), the parent-child hierarchy and world-space conversions.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

/// Which axes Rotate and Translate use.
enum class Space { World, Self };

class Transform;

/// Hears of every change of one transform without reading it: the transform raises the watch's flag whenever
/// its version moves, and when it is freed. A cache that rests on a transform keeps a watch inside itself,
/// so asking whether it still holds costs no visit to the transform. A watch given a queue also joins it
/// each time its flag goes up, so a system that mirrors many transforms visits only those that moved.
/// Non-copyable; detaches when destroyed.
class TransformWatch {
public:
    TransformWatch() = default;
    ~TransformWatch() { Watch(nullptr); }
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    /// Watches t from now on, with the flag down (null stops watching and leaves the flag up). Reads t's
    /// version, so that every later change of t reaches the watch.
    void Watch(const Transform* t);
    /// Whether the watched transform changed or was freed since Watch (up when nothing is watched).
    bool changed() const { return _changed; }
    /// The transform watched, or null (also once it was freed).
    const Transform* watched() const { return _watched; }
    /// Where the watch puts itself when its flag goes up while the transform lives (null: nowhere).
    void SetQueue(std::vector<TransformWatch*>* queue) { _queue = queue; }

private:
    friend class Transform;
    const Transform* _watched = nullptr;
    TransformWatch* _next = nullptr;  // the next watch of the same transform
    std::vector<TransformWatch*>* _queue = nullptr;
    bool _changed = true;
};

/// Position, rotation and scale relative to the parent; the hierarchy lives here.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    /// World position in metres.
    Vector3 position() const {
        const Matrix4x4& m = localToWorldMatrix();
        return {m.m[3][0], m.m[3][1], m.m[3][2]};
    }
    void SetPosition(const Vector3& p);
    /// Position relative to the parent.
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& p);
    /// World rotation.
    Quaternion rotation() const {
        if (_stale & kStaleRotation) RefreshRotation();
        return _worldRotation;
    }
    void SetRotation(const Quaternion& q);
    /// Rotation relative to the parent.
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q);
    /// World rotation as Euler angles in degrees.
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetRotation(Quaternion::Euler(deg)); }
    /// Local rotation as Euler angles in degrees.
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { SetLocalRotation(Quaternion::Euler(deg)); }
    /// Scale relative to the parent.
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s);
    /// Approximate world scale (exact without rotated non-uniform parents).
    Vector3 lossyScale() const;
    /// Pose setters in one call.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    /// World-space axes of this transform.
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    /// Turns so forward points at target, with up as the hint.
    void LookAt(const Vector3& target, const Vector3& up = Vector3::up());
    void LookAt(const Transform& target, const Vector3& up = Vector3::up()) { LookAt(target.position(), up); }
    /// Turns by Euler angles in degrees about local (Self) or world axes.
    void Rotate(const Vector3& eulerDeg, Space space = Space::Self);
    /// Turns by angleDeg about an axis.
    void Rotate(const Vector3& axis, float angleDeg, Space space = Space::Self);
    /// Moves by a vector in local (Self) or world axes.
    void Translate(const Vector3& delta, Space space = Space::Self);

    /// Local point to world.
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint(p); }
    /// World point to local.
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    /// Local direction to world (rotation only).
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    /// World direction to local (rotation only).
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Local vector to world (rotation and scale).
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    /// The cached local-to-world matrix.
    const Matrix4x4& localToWorldMatrix() const {
        if (_stale & kStaleMatrix) RefreshMatrix();
        return _worldMatrix;
    }
    /// The cached inverse of localToWorldMatrix.
    const Matrix4x4& worldToLocalMatrix() const {
        if (_stale & kStaleInverse) RefreshInverse();
        return _inverseMatrix;
    }

    /// Parent transform, or null at the root.
    Transform* parent() const { return _parent; }
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// The top of this hierarchy.
    Transform* root() const;
    /// Children in sibling order.
    const std::vector<Transform*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    /// Finds a descendant by a slash-separated path of names ("Body/Head").
    Transform* Find(std::string_view path) const;
    /// Whether this is parent or an ancestor of it... or the same transform.
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Bumped on every change of this transform or an ancestor (physics uses it to spot teleports).
    uint64_t version() const {
        if (_marked) Unmark();
        return _version;
    }
    /// Bumped whenever any transform anywhere changes parent, is replaced or detached, or moves among its
    /// siblings: caches of what lies above a node (the interface's root canvases) or of child lists stay
    /// valid while it holds.
    static uint64_t hierarchyVersion();

protected:
    /// Called after the local pose or the parent changed (RectTransform and caches hook in here).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class TransformWatch;
    // Which cached world values need recomputing; each is computed on first use, so a mesh that only draws
    // never pays for its world rotation, and only the transforms asked for a world-to-local get an inverse.
    static constexpr uint8_t kStaleMatrix = 1, kStaleRotation = 2, kStaleInverse = 4;
    static constexpr uint8_t kStaleAll = kStaleMatrix | kStaleRotation | kStaleInverse;
    // The local rotation-and-scale block, apart from the world values: only this transform's own rotation
    // or scale makes it stale, so a mesh under a moving limb rebuilds its world matrix from the kept block.
    static constexpr uint8_t kStaleBasis = 8;
    void RefreshMatrix() const;
    void RefreshRotation() const;
    void RefreshInverse() const;
    /// Bumps the version, makes every cached world value stale and tells the hook, here and below.
    void MarkDirty();
    /// MarkDirty for a change above this transform; says whether the subtree is marked now.
    bool MarkFromAbove();
    /// Clears the marks from here up (something below them was read).
    void Unmark() const;
    /// Whether this is a Transform itself, whose change hook does nothing.
    bool IsPlain() const;
    static void HierarchyChanged();
    void CopyPoseFrom(const Transform& other);

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _worldMatrix;
    mutable Matrix4x4 _inverseMatrix;
    mutable Quaternion _worldRotation;
    mutable float _basis[3][3];  // Matrix4x4::RotationScale of the local rotation and scale
    mutable uint8_t _stale = kStaleAll | kStaleBasis;
    // This transform and everything below it are plain, stale, and changed since anyone last read their
    // versions or world values, so another change above cannot tell them anything new: the walk stops here.
    // Limb chains written one limb after the other, parents first, are walked once instead of once per
    // ancestor.
    mutable bool _marked = false;
    mutable int8_t _plain = -1;  // IsPlain, once known
    uint64_t _version = 1;
    mutable TransformWatch* _watches = nullptr;  // raised on every version move
};

}  // namespace Engine

#define JB_TRANSFORM_DEFINED
#include "engine/core/ComponentInline.h"

// Collider components: the shapes bodies collide with. A collider on an object with a rigid body, or below
// one, is part of that body (several make a compound body); without a body it is static scenery.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

namespace PhysicsDetail {
struct ColliderLink;
class WorldImpl;
}  // namespace PhysicsDetail

/// Shape kinds the physics knows.
enum class ColliderShape { Box, Sphere, Capsule, ConvexMesh };

/// Geometry of a collider in its own object's local space, before the transform's scale.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    /// Local centre offset, metres.
    Vector3 center;
    /// Box edge lengths, metres.
    Vector3 size{1, 1, 1};
    /// Sphere or capsule radius, metres.
    float radius = 0.5f;
    /// Capsule length including both caps, metres.
    float height = 2;
    /// Capsule axis: 0 = X, 1 = Y, 2 = Z.
    int direction = 1;
    /// Convex mesh vertices (the hull of these points is used), local metres.
    const std::vector<Vector3>* points = nullptr;
};

/// Base of every collider. Changing any property takes effect at the next physics step.
class Collider : public Behaviour {
public:
    ~Collider() override;

    /// A trigger reports overlaps (OnTrigger messages) and pushes nothing.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    /// Friction and bounciness of the surface.
    const PhysicsMaterial& material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& value);
    /// The rigid body this collider belongs to (on its object or the nearest ancestor), or null.
    Rigidbody* attachedRigidbody() const;
    /// The collider's geometry in local space.
    virtual ColliderGeometry Geometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Tells the world the shape changed.
    void MarkShapeChanged();

private:
    friend class PhysicsDetail::WorldImpl;
    bool _isTrigger = false;
    PhysicsMaterial _material;
    PhysicsDetail::ColliderLink* _link = nullptr;
};

/// An oriented box.
class BoxCollider : public Collider {
public:
    /// Centre in local space, metres.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& c);
    /// Edge lengths in local space, metres.
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& s);
    ColliderGeometry Geometry() const override;

private:
    Vector3 _center;
    Vector3 _size{1, 1, 1};
};

/// A sphere; a non-uniform scale uses the largest axis.
class SphereCollider : public Collider {
public:
    /// Centre in local space, metres.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& c);
    /// Radius, metres.
    float radius() const { return _radius; }
    void SetRadius(float r);
    ColliderGeometry Geometry() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

/// A capsule along one local axis.
class CapsuleCollider : public Collider {
public:
    /// Centre in local space, metres.
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& c);
    /// Radius of the caps, metres.
    float radius() const { return _radius; }
    void SetRadius(float r);
    /// Total length along the axis including both caps, metres (never less than twice the radius).
    float height() const { return _height; }
    void SetHeight(float h);
    /// Axis: 0 = X, 1 = Y, 2 = Z. Other values throw std::out_of_range.
    int direction() const { return _direction; }
    void SetDirection(int axis);
    ColliderGeometry Geometry() const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2;
    int _direction = 1;
};

/// The convex hull of a set of points (concave meshes are not supported: the hull is used).
class MeshCollider : public Collider {
public:
    /// Hull vertices in local space, metres.
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::vector<Vector3> points);
    /// Always true: only convex meshes collide.
    bool convex() const { return true; }
    ColliderGeometry Geometry() const override;

private:
    std::vector<Vector3> _vertices;
};

}  // namespace Engine

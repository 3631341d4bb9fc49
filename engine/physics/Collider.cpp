// Collider components: shape parameters and the world's bookkeeping when they are switched or changed.
#include "engine/physics/Collider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Settings.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine {

namespace {
using PhysicsDetail::CurrentWorld;
}  // namespace

// Stores shape parameters on the components and reports changes to the current physics world, if
// there is one. Enabling adds the collider to that world; disabling or destroying it takes it out
// again. Setters write the field first and then call MarkShapeChanged, which does nothing while
// _link is null, so values set earlier simply wait in the fields. Geometry() builds a fresh
// description from those fields on each call.
Collider::~Collider() {
    if (_link)
        if (auto* w = CurrentWorld()) w->RemoveCollider(this);
}

void Collider::OnEnable() {
    if (auto* w = CurrentWorld()) w->AddCollider(this);
}

void Collider::OnDisable() {
    if (auto* w = CurrentWorld()) w->RemoveCollider(this);
}

void Collider::OnDestroy() {
    if (auto* w = CurrentWorld()) w->RemoveCollider(this);
    // Ignored pairs are kept by object id outside the world, so they are dropped here even when no
    // world exists.
    PhysicsDetail::ForgetCollider(Id());
}

void Collider::MarkShapeChanged() {
    if (_link)
        if (auto* w = CurrentWorld()) w->ColliderChanged(this);
}

void Collider::SetIsTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    MarkShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
    _material = value;
    MarkShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
    return nullptr;
}

void BoxCollider::SetCenter(const Vector3& c) {
    _center = c;
    MarkShapeChanged();
}
void BoxCollider::SetSize(const Vector3& s) {
    _size = s;
    MarkShapeChanged();
}
ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Box;
    g.center = _center;
    g.size = _size;
    return g;
}

void SphereCollider::SetCenter(const Vector3& c) {
    _center = c;
    MarkShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    // A negative radius becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison is false.
    _radius = std::max(0.0f, r);
    MarkShapeChanged();
}
ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Sphere;
    g.center = _center;
    g.radius = _radius;
    return g;
}

void CapsuleCollider::SetCenter(const Vector3& c) {
    _center = c;
    MarkShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
    _radius = std::max(0.0f, r);
    MarkShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    _height = std::max(0.0f, h);
    MarkShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    // Checked before the write, so a bad axis leaves the collider unchanged.
    if (axis < 0 || axis > 2) throw std::out_of_range("direction");
    _direction = axis;
    MarkShapeChanged();
}
ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::Capsule;
    g.center = _center;
    g.radius = _radius;
    // Only the reported height is raised: radius 0.5 with height 0.6 reports 1.0, while _height
    // stays 0.6.
    g.height = std::max(_height, 2 * _radius);
    g.direction = _direction;
    return g;
}

void MeshCollider::SetVertices(std::vector<Vector3> points) {
    _vertices = std::move(points);
    MarkShapeChanged();
}
ColliderGeometry MeshCollider::Geometry() const {
    ColliderGeometry g;
    g.shape = ColliderShape::ConvexMesh;
    // Points at this component's own vector instead of copying it, so the geometry must not be
    // used after the collider is gone.
    g.points = &_vertices;
    return g;
}

}  // namespace Engine

// Building Bullet objects from the components: registration, re-homing colliders between static records and
// bodies, compound shapes with their centre of mass and inertia, and the per-body settings.
#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/Settings.h"

namespace Engine::PhysicsDetail {

namespace {

/// Pair filter: Bullet asks it once when two objects' bounds first meet.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const WorldImpl& w) : _world(w) {}
    // Each Bullet object carries its ObjectRecord in the user pointer, and when both sides have
    // one the decision goes to WorldImpl::PairAllowed. An object without a record falls back to
    // Bullet's own group and mask test, which has to pass in both directions.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
        auto* r0 = o0 ? static_cast<const ObjectRecord*>(o0->getUserPointer()) : nullptr;
        auto* r1 = o1 ? static_cast<const ObjectRecord*>(o1->getUserPointer()) : nullptr;
        if (!r0 || !r1) {
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        }
        return _world.PairAllowed(r0, r1);
    }

private:
    const WorldImpl& _world;
};

// Unity-style material combination: the average of both sides.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Volumes serve as relative masses when BuildBody spreads a body's mass over its colliders, so
// ratios matter more than exact size. The 1e-9 floor keeps a flat or empty shape from contributing
// zero and the sum from becoming a zero divisor.
float ShapeVolume(const ColliderGeometry& g, const Vector3& s) {
    const Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    switch (g.shape) {
        case ColliderShape::Box:
            return std::max(1e-9f, g.size.x * a.x * g.size.y * a.y * g.size.z * a.z);
        case ColliderShape::Sphere: {
            const float r = g.radius * std::max({a.x, a.y, a.z});
            return std::max(1e-9f, 4.18879f * r * r * r);
        }
        case ColliderShape::Capsule: {
            const float r = g.radius * std::max({a.x, a.y, a.z});
            const float h = std::max(0.0f, g.height * a[g.direction] - 2 * r);
            return std::max(1e-9f, 3.14159f * r * r * h + 4.18879f * r * r * r);
        }
        // A hull is taken as half of its scaled bounding box, so points spanning 2 x 1 x 1 count
        // as a volume of 1.
        case ColliderShape::ConvexMesh: {
            if (!g.points || g.points->empty()) return 1e-9f;
            Vector3 lo = (*g.points)[0], hi = lo;
            for (const Vector3& p : *g.points) {
                lo = Vector3::Min(lo, p);
                hi = Vector3::Max(hi, p);
            }
            const Vector3 d = Vector3::Scale(hi - lo, a);
            return std::max(1e-9f, d.x * d.y * d.z * 0.5f);
        }
    }
    return 1e-9f;
}

// Bullet scales velocity by pow(1 - damping, dt) each step, while drag here means a factor of 1 /
// (1 + drag * dt), so the value is solved backwards. With drag 1 and dt 0.02 the factor is 0.9804;
// raised to the 50th power it is about 0.3715, giving a damping of about 0.6285. The result holds
// for that dt alone, so a new step length needs a new value.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    const double perStep = 1.0 / (1.0 + static_cast<double>(drag) * dt);
    return static_cast<float>(std::clamp(1.0 - std::pow(perStep, 1.0 / dt), 0.0, 1.0));
}

/// A shape whose bounds reach a few millimetres past its surface. Bullet drops a compound child's contact
/// as soon as the child's bounds stop overlapping the other shape's, and a wheel resting exactly on a floor
/// touches it only at the edge of both boxes, so without the slack its contact flickers out and in.
template <class Base>
class Padded : public Base {
public:
    using Base::Base;
    // Only the reported bounds grow, by 5 mm on each side; the surface used for contacts stays as
    // the base shape defines it.
    void getAabb(const btTransform& t, btVector3& aabbMin, btVector3& aabbMax) const override {
        Base::getAabb(t, aabbMin, aabbMax);
        const btVector3 pad(btScalar(0.005), btScalar(0.005), btScalar(0.005));
        aabbMin -= pad;
        aabbMax += pad;
    }
};

int DepthOf(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent())
        ++d;
    return d;
}

// Removes every match and keeps the order of the rest, which the serial-sorted member lists and
// the depth-sorted write order depend on.
template <typename T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

// Scale is left out because a Bullet transform should hold only rotation and translation;
// MakeShape bakes the scale into the shape instead.
btTransform PoseOf(const Transform& t) {
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

// The partner list is cached per collider and fetched again only after the global ignore version
// has moved. The binary search relies on IgnoredPartners returning the keys sorted.
bool ColliderLink::Ignores(const ColliderLink& other) const {
    const uint64_t version = IgnoreVersion();
    if (ignoresVersion != version) {
        IgnoredPartners(handle.Id(), ignores);
        ignoresVersion = version;
    }
    return !ignores.empty() && std::binary_search(ignores.begin(), ignores.end(), other.key);
}

WorldImpl::WorldImpl(const PhysicsWorldDef& def) : _def(def) {
    _config = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    // A fixed seed makes the solver start from the same random state in each new world, which
    // helps repeated runs give the same result.
    _solver->setRandSeed(0);
    _world = std::make_unique<EngineDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                   _config.get());
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    // These two callbacks are Bullet globals, so they apply to every Bullet world in the process,
    // not just to this one.
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    _gravity = Physics::gravity();
    _world->setGravity(ToBt(_gravity));
}

// Tears down from the dependants inwards: constraints go first because they refer to bodies, then
// each object leaves the Bullet world before its record is freed. Velocities are copied back into
// the components, where BuildBody picks them up if another world is made, and the back pointers
// are cleared so that no component keeps a pointer to a freed record.
WorldImpl::~WorldImpl() {
    for (auto& j : _joints) {
        DestroyConstraint(*j);
        j->joint->_record = nullptr;
    }
    for (auto& b : _bodies) {
        if (b->object) {
            b->rigidbody->_velocity = FromBt(b->Body()->getLinearVelocity());
            b->rigidbody->_angularVelocity = FromBt(b->Body()->getAngularVelocity());
        }
        RemoveFromWorld(*b);
        b->rigidbody->_record = nullptr;
    }
    for (auto& c : _colliders) {
        if (c->own) RemoveFromWorld(*c->own);
        c->collider->_link = nullptr;
    }
    _watched.clear();  // each watch lets go of its transform, if that is still there
    _joints.clear();
    _bodies.clear();
    _colliders.clear();
    _world.reset();
}

// Orders colliders by registration, which does not vary with memory addresses. A collider without
// a link gets the largest possible serial and so sorts last.
bool WorldImpl::SerialLess(const Collider* a, const Collider* b) {
    const uint64_t sa = a->_link ? a->_link->serial : ~0ull;
    const uint64_t sb = b->_link ? b->_link->serial : ~0ull;
    return sa < sb;
}

Rigidbody* WorldImpl::AttachedBody(const Collider* c) const {
    const ColliderLink* link = c->_link;
    // The cached answer counts only while the link is not queued for rehoming and the hierarchy is
    // the one last checked. An id of zero means no body was attached; an id whose object can no
    // longer be found falls through to the full lookup.
    if (link && !link->dirty && _hierarchySeen == Transform::hierarchyVersion()) {
        if (Rigidbody* rb = link->attached.Get()) return rb;
        if (!link->attached.Id()) return nullptr;
    }
    return c->attachedRigidbody();
}

// Decides for whole objects, not for single child shapes. It reads the layers and bodies cached in
// the links, so its answer is as fresh as the last Flush.
bool WorldImpl::PairAllowed(const ObjectRecord* a, const ObjectRecord* b) const {
    auto bodyOf = [](const ObjectRecord* r) -> const BodyRecord* {
        if (r->kind == RecordKind::Body) return static_cast<const BodyRecord*>(r);
        // A trigger or static record has one member, whose body is set only for a trigger that
        // belongs to a body. A static record therefore yields null here.
        return r->members.empty() ? nullptr : r->members[0]->body;
    };
    const BodyRecord* ba = bodyOf(a);
    const BodyRecord* bb = bodyOf(b);
    if (ba && ba == bb) return false;  // a body never meets itself
    const bool dynA = a->kind == RecordKind::Body && !ba->kinematic;
    const bool dynB = b->kind == RecordKind::Body && !bb->kinematic;
    if (!dynA && !dynB) {
        // Kinematic and static things only meet through triggers, and only when one of them moves.
        const bool trigger = a->kind == RecordKind::Trigger || b->kind == RecordKind::Trigger;
        // A trigger with no body against a static collider is refused, while the same trigger
        // against a kinematic body, or a body's trigger against a static collider, goes on to the
        // layer test.
        if (!trigger || (!ba && !bb)) return false;
    }
    // One permitted combination is enough to let the pair through. A body with colliders on layers
    // 0 and 8 meets an object on layer 3 if only 8 and 3 collide, so passing this test does not
    // mean that every child may touch.
    for (const ColliderLink* la : a->members)
        for (const ColliderLink* lb : b->members)
            if (LayerBitsCollide(la->layer, lb->layer) && !la->Ignores(*lb)) return true;
    return false;
}

// ---- registration ----

void WorldImpl::AddBody(Rigidbody* rb) {
    if (rb->_record) return;
    // The loop stops on reaching rb itself, so only a body listed before it causes a refusal. A
    // refused body keeps a null _record and goes on as plain data.
    for (Rigidbody* other : rb->gameObject()->GetComponents<Rigidbody>()) {
        if (other == rb) break;
        // One object, one body: a second would fight the first over the transform.
        Log::Warning("'{}' already has a Rigidbody; the second one is ignored", rb->name());
        return;
    }
    auto rec = std::make_unique<BodyRecord>();
    _layersSeen = 0;
    rec->kind = RecordKind::Body;
    rec->rigidbody = rb;
    rec->transform = rb->transform();
    rec->gameObject = rb->gameObject();
    rec->handle = rb;
    rec->serial = _nextSerial++;
    rb->_record = rec.get();
    BodyRecord* raw = rec.get();
    _bodies.push_back(std::move(rec));
    // Nothing is built yet: the record is watched and queued, and Flush makes the Bullet body
    // later. Several changes made before then cost a single build.
    Watch(raw->transform, raw, nullptr);
    MarkBodyRebuild(raw);
    _writeOrderDirty = true;
    // Colliders below it may have been static or part of an ancestor's body until now.
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>(false))
        if (c->_link) QueueCollider(*c->_link);
    // Joints waiting for this body as their connected end.
    for (auto& j : _joints)
        if (j->joint->connectedBody() == rb || j->joint->gameObject() == rb->gameObject()) QueueJoint(*j);
}

// Everything that holds the raw record pointer has to let go before the record is erased near the
// end: constraints, member links, triggers, queues, the watch, the write order and the group. A
// new container of BodyRecord pointers needs the same treatment here.
void WorldImpl::RemoveBody(Rigidbody* rb) {
    BodyRecord* rec = rb->_record;
    if (!rec) return;
    ++_linksEpoch;
    for (auto& j : _joints) {
        if (j->own == rec || j->connected == rec) {
            DestroyConstraint(*j);
            if (j->connected == rec) j->hasRest = false;  // rebuilt against the world from the pose of then
            QueueJoint(*j);
        }
    }
    if (rec->object) {
        rb->_velocity = FromBt(rec->Body()->getLinearVelocity());
        rb->_angularVelocity = FromBt(rec->Body()->getAngularVelocity());
    }
    RemoveFromWorld(*rec);
    // Clearing home first makes a later DetachMember return early instead of reaching into the
    // freed record. Once requeued, each collider joins a body higher up or becomes static at the
    // next Flush.
    for (ColliderLink* l : rec->members) {
        l->home = nullptr;
        l->body = nullptr;
        QueueCollider(*l);
    }
    // Triggers are not in the member list but still name the body through link.body, so they need
    // a pass of their own.
    for (auto& l : _colliders) {
        if (l->body == rec) {
            l->body = nullptr;
            QueueCollider(*l);
        }
    }
    EraseValue(_bodyQueue, rec);
    EraseValue(_moves, rec);
    Unwatch(rec->transform, rec, nullptr);
    EraseValue(_writeOrder, rec);
    if (rec->group) EraseValue(rec->group->members, rec);
    _writeOrderDirty = true;  // bodies below it still name it as their parent
    rb->_record = nullptr;
    std::erase_if(_bodies, [rec](const auto& b) { return b.get() == rec; });
    _structureDirty = true;
}

// Settings go straight to the live Bullet body without rebuilding its shape. Before the first
// build there is nothing to update, since BuildBody applies the settings itself.
void WorldImpl::BodySettingsChanged(Rigidbody* rb) {
    BodyRecord* rec = rb->_record;
    if (!rec || !rec->object) return;
    ApplyBodySettings(*rec);
    _structureDirty = true;  // iteration counts may change
}

void WorldImpl::BodyShapeChanged(Rigidbody* rb) {
    if (rb->_record) MarkBodyRebuild(rb->_record);
}

void WorldImpl::AddCollider(Collider* c) {
    if (c->_link) return;
    auto link = std::make_unique<ColliderLink>();
    link->collider = c;
    link->transform = c->transform();
    link->gameObject = c->gameObject();
    link->handle = c;
    link->serial = _nextSerial++;
    link->key = IgnoreKey(c->Id());
    link->layer = c->gameObject()->layer();
    c->_link = link.get();
    ColliderLink* raw = link.get();
    _colliders.push_back(std::move(link));
    Watch(raw->transform, nullptr, raw);
    QueueCollider(*raw);
}

// DetachMember covers a collider that is part of a body's shape, and the own record covers a
// static collider or trigger. The queues hold raw pointers to the link or its record, so they are
// cleared before the link is freed.
void WorldImpl::RemoveCollider(Collider* c) {
    ColliderLink* link = c->_link;
    if (!link) return;
    ++_linksEpoch;
    DetachMember(*link);
    if (link->own) RemoveFromWorld(*link->own);
    EraseValue(_colliderQueue, link);
    EraseValue(_followers, link);
    EraseValue(_carried, link);
    Unwatch(link->transform, nullptr, link);
    std::erase_if(_refreshQueue, [link](ObjectRecord* r) { return link->own && r == link->own.get(); });
    c->_link = nullptr;
    std::erase_if(_colliders, [link](const auto& l) { return l.get() == link; });
    _structureDirty = true;
}

void WorldImpl::ColliderChanged(Collider* c) {
    if (c->_link) QueueCollider(*c->_link);
}

void WorldImpl::FilterChanged(Collider* a, Collider* b) {
    // Ids are stored rather than pointers because either collider may be destroyed before Flush
    // handles the entry.
    _filterQueue.emplace_back(a->Id(), b->Id());
    _structureDirty = true;
}

void WorldImpl::LayerMatrixChanged() {
    _refreshAll = true;
    _structureDirty = true;
}

// The two flags differ: dirty says the link's data is stale, and queued says it is already in the
// list, so repeated changes add it once. Flush clears queued before the work starts, which lets a
// link be queued again.
void WorldImpl::QueueCollider(ColliderLink& link) {
    link.dirty = true;
    if (!link.queued) {
        link.queued = true;
        _colliderQueue.push_back(&link);
    }
    _structureDirty = true;
}

void WorldImpl::MarkBodyRebuild(BodyRecord* rec) {
    rec->needsRebuild = true;
    if (!rec->queued) {
        rec->queued = true;
        _bodyQueue.push_back(rec);
    }
    _structureDirty = true;
}

// A link with its own record has home pointing at that record, so it is left alone. For the others
// home is a BodyRecord, which is what makes the cast valid, and that body must be rebuilt without
// this shape.
void WorldImpl::DetachMember(ColliderLink& link) {
    if (!link.home || link.own) return;
    auto* body = static_cast<BodyRecord*>(link.home);
    EraseValue(body->members, &link);
    link.home = nullptr;
    MarkBodyRebuild(body);
}

void WorldImpl::AddToWorld(ObjectRecord& rec) {
    if (rec.inWorld || !rec.object) return;
    ++_objectsEpoch;
    // The wide group and mask let everything through Bullet's standard test, leaving the choice to
    // PairFilter. They also take the place of the narrower filter Bullet would pick for static
    // bodies.
    const int group = btBroadphaseProxy::DefaultFilter;
    const int mask = btBroadphaseProxy::AllFilter;
    if (rec.kind == RecordKind::Body)
        _world->addRigidBody(static_cast<btRigidBody*>(rec.object.get()), group, mask);
    else
        _world->addCollisionObject(rec.object.get(), group, mask);
    rec.inWorld = true;
}

void WorldImpl::RemoveFromWorld(ObjectRecord& rec) {
    if (!rec.inWorld) return;
    ++_objectsEpoch;
    if (rec.kind == RecordKind::Body)
        _world->removeRigidBody(static_cast<btRigidBody*>(rec.object.get()));
    else
        _world->removeCollisionObject(rec.object.get());
    rec.inWorld = false;
}

// Bullet asks the pair filter when a pair forms, not on every step, so a changed rule has no
// effect on existing pairs. Recreating the broadphase proxy drops them and has the filter asked
// again. Null is accepted because a collider that is part of a body has no own record.
void WorldImpl::RefreshPairsOf(ObjectRecord* rec) {
    if (rec && rec->inWorld && rec->object->getBroadphaseHandle()) {
        ++_objectsEpoch;  // its manifolds go
        _world->refreshBroadphaseProxy(rec->object.get());
    }
}

// ---- building ----

void WorldImpl::CheckHierarchy() {
    // The global version makes this a single comparison when nothing in the hierarchy has changed.
    // Otherwise the per-transform versions pick out the candidates, and the costly lookup of the
    // attached body runs just for those.
    const uint64_t version = Transform::hierarchyVersion();
    if (version == _hierarchySeen) return;
    _hierarchySeen = version;
    // A re-parented transform and everything below it take a new version, so only colliders and bodies
    // whose transform has changed since they were last checked can have a new place. A collider on its
    // body's own object keeps that body wherever the object goes.
    for (auto& l : _colliders) {
        const uint64_t v = l->transform->version();
        if (l->dirty || v == l->treeVersion) continue;
        l->treeVersion = v;
        Rigidbody* attached = l->attached.Get();
        if (attached && attached->gameObject() == l->gameObject) continue;
        if (l->collider->attachedRigidbody() != attached) QueueCollider(*l);
    }
    if (_writeOrderDirty) return;  // sorted afresh anyway
    for (auto& b : _bodies) {
        const uint64_t v = b->transform->version();
        if (v == b->treeVersion) continue;
        b->treeVersion = v;
        // One misplaced body is enough to stop, because SortWriteOrder recomputes the place and
        // treeVersion of every body.
        if (PlaceChanged(*b)) {
            _writeOrderDirty = true;
            _structureDirty = true;
            return;
        }
    }
}

bool WorldImpl::PlaceChanged(const BodyRecord& b) const {
    Transform* parent = b.transform->parent();
    if (parent != b.parentTransform) return true;
    // The scale test is kept as a yes or no, so a parent going from scale 2 to 3 does not count as
    // a change of place, but going from 1 to 2 does.
    if (parent && (parent->lossyScale() == Vector3::one()) != b.parentUnscaled) return true;
    if (b.parentBody) return false;  // the nearest body above is the parent's, which is still there
    return AboveBody(parent) != b.aboveBody;
}

// The search includes t itself, so callers pass the parent to leave out the body's own transform.
// It reads _bodyAt, which SortWriteOrder must have filled.
BodyRecord* WorldImpl::AboveBody(const Transform* t) const {
    for (; t; t = t->parent()) {
        auto it = _bodyAt.find(t);
        if (it != _bodyAt.end()) return it->second;
    }
    return nullptr;
}

void WorldImpl::Flush() {
    if (!_structureDirty) return;
    // Cleared before the work so that a request made while the queues run is kept for the next
    // call.
    _structureDirty = false;
    // Colliders first (they decide which bodies need new shapes), then bodies, then joints on top.
    for (size_t i = 0; i < _colliderQueue.size(); ++i) {
        ColliderLink* link = _colliderQueue[i];
        link->queued = false;
        if (link->dirty) RehomeCollider(*link);
    }
    _colliderQueue.clear();
    for (size_t i = 0; i < _bodyQueue.size(); ++i) {
        BodyRecord* rec = _bodyQueue[i];
        rec->queued = false;
        if (rec->needsRebuild) BuildBody(*rec);
    }
    _bodyQueue.clear();
    for (size_t i = 0; i < _jointQueue.size(); ++i) {
        JointRecord* rec = _jointQueue[i];
        rec->queued = false;
        if (rec->dirty) BuildJoint(*rec);
    }
    _jointQueue.clear();

    // Refreshing every object also covers each single pair that was waiting, so the filter queue
    // can be dropped.
    if (_refreshAll) {
        _refreshAll = false;
        _filterQueue.clear();
        for (auto& b : _bodies)
            RefreshPairsOf(b.get());
        for (auto& l : _colliders)
            RefreshPairsOf(l->own.get());
    }
    for (const auto& [ida, idb] : _filterQueue) {
        auto* ca = static_cast<Collider*>(Object::Find(ida));
        auto* cb = static_cast<Collider*>(Object::Find(idb));
        if (!ca || !cb || !ca->_link || !cb->_link) continue;
        ObjectRecord* ra = ca->_link->home;
        ObjectRecord* rb = cb->_link->home;
        if (!ra || !rb || !ra->inWorld || !rb->inWorld) continue;
        btBroadphaseProxy* pa = ra->object->getBroadphaseHandle();
        btBroadphaseProxy* pb = rb->object->getBroadphaseHandle();
        // A pair that is now forbidden can be taken out of the cache directly. One that is now
        // allowed may be absent because the filter refused it earlier, so one side is refreshed to
        // let the broadphase find it again.
        if (!PairAllowed(ra, rb)) {
            ++_objectsEpoch;
            _world->getPairCache()->removeOverlappingPair(pa, pb, _dispatcher.get());
        } else
            RefreshPairsOf(ra);
    }
    _filterQueue.clear();
    for (ObjectRecord* r : _refreshQueue)
        RefreshPairsOf(r);
    _refreshQueue.clear();

    // The world has one iteration count, so the most demanding body sets it for all: with a
    // default of 10 and bodies asking for 6 and 20, it becomes 20.
    int iterations = Physics::defaultSolverIterations();
    for (auto& b : _bodies)
        iterations = std::max(iterations, b->rigidbody->solverIterations());
    _iterations = iterations;
    if (_writeOrderDirty) SortWriteOrder();
    CollectFollowers();
}

void WorldImpl::CollectFollowers() {
    // Static colliders, triggers and the child colliders of compound bodies are placed from their own
    // transforms every step; a collider on its body's own object just rides along with the body.
    _followers.clear();
    _layersSeen = 0;
    _syncAll = true;  // a collider that becomes a follower may have moved while it was not one
    _carried.clear();
    for (auto& l : _colliders) {
        // Without an own record, home is known to be a BodyRecord, so the cast is evaluated only
        // when it is valid.
        const bool onBodyObject =
            !l->own && l->home && l->gameObject == static_cast<BodyRecord*>(l->home)->rigidbody->gameObject();
        l->follower = !onBodyObject;
        l->carried = false;
        if (onBodyObject) continue;
        _followers.push_back(l.get());
        // Carried followers are those that belong to a body: child shapes of a compound, and
        // triggers with a body. A static collider has an own record and no body, so it follows its
        // transform without being carried.
        if (!l->own || l->body) {
            _carried.push_back(l.get());
            l->carried = true;
        }
    }
    // Which queue each watched transform joins; the full sync this calls for empties both.
    for (auto& [t, w] : _watched) {
        // One static collider or free trigger on the transform sends it to _changed. A transform
        // with a body and no colliders passes the test on an empty list and goes to _changedOwn.
        const bool own = std::all_of(w->links.begin(), w->links.end(),
                                     [](const ColliderLink* l) { return !l->follower || l->carried; });
        w->SetQueue(own ? &_changedOwn : &_changed);
    }
}

// Sorts bodies by depth so that a parent's pose is written before that of a body below it. The
// stable sort keeps registration order among equals, and _bodyAt has to be refilled before
// AboveBody is called.
void WorldImpl::SortWriteOrder() {
    _writeOrderDirty = false;
    _writeOrder.clear();
    for (auto& b : _bodies) {
        b->depth = DepthOf(b->rigidbody->transform());
        _writeOrder.push_back(b.get());
    }
    std::stable_sort(_writeOrder.begin(), _writeOrder.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    _bodyAt.clear();
    for (BodyRecord* b : _writeOrder)
        _bodyAt[b->transform] = b;
    for (BodyRecord* b : _writeOrder) {
        Transform* parent = b->transform->parent();
        // parentBody is the body on the direct parent only, while aboveBody may be further up.
        // With body A on the root, a plain child, and body C below that, C has no parentBody but
        // has A as its aboveBody.
        auto it = parent ? _bodyAt.find(parent) : _bodyAt.end();
        b->parentBody = it == _bodyAt.end() ? nullptr : it->second;
        b->parentTransform = parent;
        b->parentUnscaled = parent && parent->lossyScale() == Vector3::one();
        b->aboveBody = AboveBody(parent);
        b->treeVersion = b->transform->version();
    }
    // The nearest body above sorts earlier, so its group is made by the time its lower bodies join it.
    _groups.clear();
    // A body with nothing above it starts a group, and lower bodies share the group of the nearest
    // one above, so a group is one connected tree of bodies.
    for (BodyRecord* b : _writeOrder) {
        if (!b->aboveBody) {
            _groups.push_back(std::make_unique<BodyGroup>());
            b->group = _groups.back().get();
        } else {
            b->group = b->aboveBody->group;
        }
        b->group->members.push_back(b);
    }
}

void WorldImpl::RehomeCollider(ColliderLink& link) {
    ++_linksEpoch;
    link.dirty = false;
    Collider* c = link.collider;
    link.layer = c->gameObject()->layer();
    Rigidbody* rb = c->attachedRigidbody();
    link.attached = rb;
    link.treeVersion = link.transform->version();
    BodyRecord* body = rb ? rb->_record : nullptr;
    // A trigger gets a Bullet object of its own even when it belongs to a body, because the
    // no-response flag applies to a whole object and would switch off the body's solid shapes too.
    if (c->isTrigger() || !body) {
        // This comes before an own record is created, since DetachMember returns early once there
        // is one and the body would keep a stale member.
        DetachMember(link);
        link.body = c->isTrigger() ? body : nullptr;
        if (!link.own) link.own = std::make_unique<ObjectRecord>();
        link.own->kind = c->isTrigger() ? RecordKind::Trigger : RecordKind::Static;
        BuildSingle(link);
        return;
    }
    // A collider that was static or a trigger now joins a body. Its object must leave the world
    // before it is freed, and home, which pointed at it, must be cleared or DetachMember would
    // treat it as a body.
    if (link.own) {
        RemoveFromWorld(*link.own);
        link.own.reset();
        link.home = nullptr;
    }
    if (link.home != body) {
        DetachMember(link);
        // Members stay sorted by serial, so child order does not depend on when each collider
        // attached: serial 7 joining 4 and 9 goes between them. BuildBody also takes the body's
        // material from the first member.
        auto pos = std::lower_bound(
            body->members.begin(), body->members.end(), &link,
            [](const ColliderLink* a, const ColliderLink* b) { return a->serial < b->serial; });
        body->members.insert(pos, &link);
        link.home = body;
    }
    link.body = body;
    // The rebuild is requested even if the body is the same as before, since the collider's size,
    // centre or material may have changed.
    MarkBodyRebuild(body);
}

// Returns the shape around its own origin and puts the collider's centre into local, relative to
// the collider's transform. The caller owns the shape and must keep it alive as long as a Bullet
// object uses it.
std::unique_ptr<btCollisionShape> WorldImpl::MakeShape(const Collider& c, const Vector3& scale,
                                                       btTransform& local) const {
    const ColliderGeometry g = c.Geometry();
    const Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    local.setIdentity();
    // The offset uses the signed scale while sizes use its absolute value: a centre at x = 1 under
    // a scale of -2 lands at -2, but the shape's width stays positive.
    local.setOrigin(ToBt(Vector3::Scale(g.center, scale)));
    switch (g.shape) {
        case ColliderShape::Box: {
            const Vector3 half = Vector3::Scale(g.size, s) * 0.5f;
            const btVector3 h{std::max(half.x, 1e-4f), std::max(half.y, 1e-4f), std::max(half.z, 1e-4f)};
            auto box = std::make_unique<Padded<btBoxShape>>(h);
            // The margin is a fifth of the smallest half extent, capped at 0.04. A half extent of
            // 0.05 gets 0.01, so a thin box is not mostly margin, while 0.5 reaches the cap.
            box->setMargin(std::min(
                btScalar(0.04), h.minAxis() == 0 ? h.x() * btScalar(0.2) : h[h.minAxis()] * btScalar(0.2)));
            return box;
        }
        case ColliderShape::Sphere:
            return std::make_unique<Padded<btSphereShape>>(
                std::max(1e-4f, g.radius * std::max({s.x, s.y, s.z})));
        case ColliderShape::Capsule: {
            const int d = std::clamp(g.direction, 0, 2);
            // The radius follows the larger scale of the two axes across the capsule; for
            // direction 1 those are z and x. Bullet's height leaves out the round caps, so height
            // 2 with radius 0.5 becomes a cylinder of 1, and a capsule shorter than its caps ends
            // up with 0.
            const float r = std::max(1e-4f, g.radius * std::max(s[(d + 1) % 3], s[(d + 2) % 3]));
            const float cyl = std::max(0.0f, g.height * s[d] - 2 * r);
            if (d == 0) return std::make_unique<Padded<btCapsuleShapeX>>(r, cyl);
            if (d == 2) return std::make_unique<Padded<btCapsuleShapeZ>>(r, cyl);
            return std::make_unique<Padded<btCapsuleShape>>(r, cyl);
        }
        case ColliderShape::ConvexMesh: {
            if (!g.points || g.points->empty())
                return std::make_unique<Padded<btSphereShape>>(btScalar(0.01));
            auto hull = std::make_unique<Padded<btConvexHullShape>>();
            // Points take the signed scale, so a negative axis mirrors the hull. Passing false
            // puts off the bounds update, which is then done once after the last point.
            for (const Vector3& p : *g.points)
                hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
            hull->recalcLocalAabb();
            hull->setMargin(btScalar(0.005));
            return hull;
        }
    }
    return std::make_unique<Padded<btSphereShape>>(btScalar(0.01));
}

void WorldImpl::BuildSingle(ColliderLink& link) {
    ObjectRecord& rec = *link.own;
    // The object leaves the world before its shape and flags change, because Bullet's pairs and
    // contacts were set up for the old ones. Adding it again at the end forms new pairs.
    RemoveFromWorld(rec);
    Collider* c = link.collider;
    Transform* t = c->transform();
    link.scale = t->lossyScale();
    btTransform local;
    std::unique_ptr<btCollisionShape> shape = MakeShape(*c, link.scale, local);
    link.shapeLocal = local;
    if (!rec.object) rec.object = std::make_unique<btCollisionObject>();
    btCollisionObject* obj = rec.object.get();
    // The object is given the new shape before the old one is freed by the assignment below, so it
    // does not point at a deleted shape in between.
    obj->setCollisionShape(shape.get());
    rec.shape = std::move(shape);
    rec.childShapes.clear();
    rec.compound = false;
    rec.members.assign(1, &link);
    link.home = &rec;
    link.childIndex = 0;
    obj->setUserPointer(&rec);
    obj->setWorldTransform(PoseOf(*t) * local);
    obj->setInterpolationWorldTransform(obj->getWorldTransform());
    // Bullet has one friction coefficient per object, so the larger of the two is used.
    obj->setFriction(std::max(c->material().dynamicFriction, c->material().staticFriction));
    obj->setRestitution(c->material().bounciness);
    int flags = obj->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (rec.kind == RecordKind::Trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= link.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    obj->setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive. A body's trigger is kept awake so that
    // it still detects things at rest, while static colliders and free triggers count as asleep
    // and rely on the other side being active.
    obj->forceActivationState(link.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    link.version = t->version();
    rec.needsRebuild = false;
    AddToWorld(rec);
}

void WorldImpl::BuildBody(BodyRecord& rec) {
    rec.needsRebuild = false;
    Rigidbody* rb = rec.rigidbody;
    Transform* bodyT = rb->transform();
    // A first build starts from the velocities kept in the component; a rebuild takes them from
    // the live body, whose values are newer.
    btVector3 lin = ToBt(rb->_velocity), ang = ToBt(rb->_angularVelocity);
    if (rec.object) {
        lin = rec.Body()->getLinearVelocity();
        ang = rec.Body()->getAngularVelocity();
    }
    RemoveFromWorld(rec);

    const btTransform pose = PoseOf(*bodyT);
    const btTransform poseInv = pose.inverse();
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    btTransform com = btTransform::getIdentity();
    btVector3 unitInertia(btScalar(0.1), btScalar(0.1), btScalar(0.1));
    bool compound = false;

    // A lone collider on the body's own object can be used without a compound, as long as its
    // centre lies on the transform. With an offset the shape is moved away, which leaves it null
    // and leads into the compound branch, where it is made anew.
    if (rec.members.size() == 1 && rec.members[0]->collider->gameObject() == rb->gameObject() &&
        !rb->_customCenterOfMass) {
        ColliderLink& l = *rec.members[0];
        l.scale = bodyT->lossyScale();
        btTransform local;
        shape = MakeShape(*l.collider, l.scale, local);
        l.shapeLocal = local;
        if (local.getOrigin().fuzzyZero()) {
            shape->calculateLocalInertia(1, unitInertia);
        } else {
            children.push_back(std::move(shape));
        }
    }
    if (!shape && !rec.members.empty()) {
        compound = true;
        auto cs = std::make_unique<btCompoundShape>(false, static_cast<int>(rec.members.size()));
        children.clear();
        std::vector<btScalar> masses;
        std::vector<btTransform> locals;
        for (ColliderLink* l : rec.members) {
            Transform* ct = l->collider->transform();
            l->scale = ct->lossyScale();
            btTransform shapeLocal;
            children.push_back(MakeShape(*l->collider, l->scale, shapeLocal));
            l->shapeLocal = shapeLocal;
            // Places the child in the body's frame: into world space by the child's pose, then
            // back by the inverse of the body's. The principal axis calculation below needs the
            // children in this frame, so the shift to the centre of mass comes after it.
            locals.push_back(poseInv * PoseOf(*ct) * shapeLocal);
            masses.push_back(ShapeVolume(l->collider->Geometry(), l->scale));
            cs->addChildShape(locals.back(), children.back().get());
        }
        btScalar total = 0;
        for (btScalar m : masses)
            total += m;
        btTransform principal;
        btVector3 inertia;
        cs->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        // Dividing by the summed volumes leaves the inertia of a body of 1 kg, which
        // ApplyBodySettings multiplies by the real mass. A mass change therefore needs no new
        // shape.
        unitInertia = inertia / total;
        com = principal;
        // A custom centre replaces the position only; the principal axes and the inertia remain
        // those computed from the colliders.
        if (rb->_customCenterOfMass) com.setOrigin(ToBt(rb->_centerOfMass));
        const btTransform comInv = com.inverse();
        // A Bullet body has its origin at the centre of mass, so the children are moved into that
        // frame. With the centre at y = 1 and no rotation, a child at y = 3 ends up at y = 2.
        for (int i = 0; i < cs->getNumChildShapes(); ++i)
            cs->updateChildTransform(i, comInv * locals[static_cast<size_t>(i)], false);
        cs->recalculateLocalAabb();
        shape = std::move(cs);
    } else if (!shape) {
        shape = std::make_unique<btEmptyShape>();
        if (rb->_customCenterOfMass) com.setOrigin(ToBt(rb->_centerOfMass));
    }

    const bool comMoved = !(com == rec.comLocal);
    rec.comLocal = com;
    rec.comInverse = com.inverse();
    rec.comIsIdentity = com == btTransform::getIdentity();
    rec.unitInertia = unitInertia;
    rec.compound = compound;
    // Child shapes were added in member order, so the position in the list is also the child index
    // in the compound.
    for (size_t i = 0; i < rec.members.size(); ++i) {
        rec.members[i]->childIndex = static_cast<int>(i);
        rec.members[i]->version = rec.members[i]->collider->transform()->version();
        rec.members[i]->home = &rec;
    }

    // A rebuild keeps the same btRigidBody and swaps its shape, so pointers to the body remain
    // valid.
    if (!rec.object) {
        btRigidBody::btRigidBodyConstructionInfo info(rb->mass(), nullptr, shape.get(),
                                                      unitInertia * rb->mass());
        rec.object = std::make_unique<btRigidBody>(info);
        rec.rigid = static_cast<btRigidBody*>(rec.object.get());
    } else {
        rec.Body()->setCollisionShape(shape.get());
    }
    rec.shape = std::move(shape);
    rec.childShapes = std::move(children);
    btRigidBody* body = rec.Body();
    // The cast to the base matters: the pointer is stored as void* and read back as ObjectRecord*,
    // so it has to be the base address that goes in.
    body->setUserPointer(static_cast<ObjectRecord*>(&rec));
    body->setCenterOfMassTransform(pose * com);
    const PhysicsMaterial mat =
        rec.members.empty() ? PhysicsMaterial{} : rec.members[0]->collider->material();
    body->setFriction(std::max(mat.dynamicFriction, mat.staticFriction));
    body->setRestitution(mat.bounciness);
    rec.version = bodyT->version();
    rec.settingsDirty = true;
    // Must run before velocities and forces are set: it clears the motion of kinematic bodies, and
    // Bullet multiplies forces by the axis factors on applying them, so a frozen axis would
    // otherwise receive its share.
    ApplyBodySettings(rec);
    if (!rb->_isKinematic) {
        body->setLinearVelocity(lin);
        body->setAngularVelocity(ang);
        if (rb->_pendingForce.sqrMagnitude() != 0) body->applyCentralForce(ToBt(rb->_pendingForce));
        if (rb->_pendingTorque.sqrMagnitude() != 0) body->applyTorque(ToBt(rb->_pendingTorque));
    }
    // Cleared for kinematic bodies as well, so forces gathered while the body was kinematic are
    // dropped and do not act after a later switch.
    rb->_pendingForce = rb->_pendingTorque = Vector3::zero();
    AddToWorld(rec);
    body->activate(true);
    _writeOrderDirty = true;
    // Constraint frames are relative to the centre of mass, so joints have to follow when it
    // moves. Flush handles the joint queue after the bodies for this reason.
    if (comMoved) JointsOfBodyDirty(&rec);
}

void WorldImpl::ApplyBodySettings(BodyRecord& rec) {
    btRigidBody* body = rec.Body();
    if (!body) return;
    Rigidbody* rb = rec.rigidbody;
    const bool kinematic = rb->_isKinematic;
    rec.kinematic = kinematic;
    int flags = body->getCollisionFlags();
    const bool wasKinematic = (flags & btCollisionObject::CF_KINEMATIC_OBJECT) != 0;
    // Bullet sorts a body into its lists when it is added, and PairAllowed treats kinematic and
    // dynamic bodies differently. Taking the body out and adding it again updates both.
    const bool reAdd = rec.inWorld && wasKinematic != kinematic;
    if (reAdd) RemoveFromWorld(rec);
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->setMassProps(0, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(flags);
        body->setMassProps(rb->_mass, rec.unitInertia * rb->_mass);
        // DISABLE_DEACTIVATION, set for kinematic bodies, is not undone by an ordinary activation,
        // so the state is forced back; otherwise the body could not fall asleep again.
        if (wasKinematic || body->getActivationState() == DISABLE_DEACTIVATION)
            body->forceActivationState(ACTIVE_TAG);
    }
    body->updateInertiaTensor();
    // Mass has to be set before this point, because Bullet stores gravity as a force computed from
    // the current mass. The flag is needed besides the zero vector, since adding the body to the
    // world would otherwise give it the world's gravity.
    if (rb->_useGravity) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(_gravity));
    } else {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    // Before the first step there is no known step length, so the configured fixed one is used;
    // ApplyGravityAndDamping corrects the damping once the real dt differs.
    const float dt = _lastDt > 0 ? _lastDt : Time::fixedDeltaTime();
    body->setDamping(DampingFor(rb->_drag, dt), DampingFor(rb->_angularDrag, dt));
    const RigidbodyConstraints c = rb->_constraints;
    // A factor of 0 blocks an axis and 1 leaves it free: freezing only position Y gives (1, 0, 1).
    body->setLinearFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    body->setSleepingThresholds(_def.sleepLinearVelocity, _def.sleepAngularVelocity);
    rec.settingsDirty = false;
    if (reAdd) AddToWorld(rec);
    body->activate(true);
}

void WorldImpl::ApplyGravityAndDamping(float dt) {
    const Vector3 g = Physics::gravity();
    const bool gravityChanged = !(g == _gravity);
    const bool dtChanged = dt != _lastDt;
    if (!gravityChanged && !dtChanged) return;
    _gravity = g;
    _lastDt = dt;
    if (gravityChanged) _world->setGravity(ToBt(g));
    for (auto& b : _bodies) {
        btRigidBody* body = b->Body();
        if (!body) continue;
        Rigidbody* rb = b->rigidbody;
        // Bullet's world call passes over sleeping bodies, so each body is set here and woken, or
        // it would stay at rest under the old pull. Kinematic bodies are left out and get the
        // stored gravity when they turn dynamic.
        if (gravityChanged && rb->_useGravity && !rb->_isKinematic) {
            body->setGravity(ToBt(g));
            body->activate(true);
        }
        if (dtChanged) body->setDamping(DampingFor(rb->_drag, dt), DampingFor(rb->_angularDrag, dt));
    }
}

// Bullet's pose is that of the centre of mass, so the offset is taken off to get the transform's
// position. With the centre 0.5 above an unrotated transform, a Bullet height of 2.5 gives 2. The
// body must already be built.
Vector3 WorldImpl::BodyPosition(const BodyRecord& rec) const {
    const btTransform t = rec.Body()->getWorldTransform() * rec.comInverse;
    return FromBt(t.getOrigin());
}

Quaternion WorldImpl::BodyRotation(const BodyRecord& rec) const {
    const btTransform t = rec.Body()->getWorldTransform() * rec.comInverse;
    return FromBt(t.getRotation());
}

// Applies the centre of mass offset that BodyPosition removes. The bounds are updated at once so
// that queries before the next step find the body at its new place, and the stored version marks
// the transform's current state as already taken over.
void WorldImpl::TeleportBody(BodyRecord& rec, const Vector3& p, const Quaternion& q) {
    btRigidBody* body = rec.Body();
    const btTransform t = btTransform(ToBt(q), ToBt(p)) * rec.comLocal;
    body->setCenterOfMassTransform(t);
    if (rec.inWorld) _world->updateSingleAabb(body);
    body->activate(true);
    rec.version = rec.rigidbody->transform()->version();
}

void WorldImpl::QueueMove(BodyRecord& rec) {
    if (rec.moveQueued) return;
    rec.moveQueued = true;
    _moves.push_back(&rec);
}

// A transform has one watch, shared by its body and all of its colliders. A new one starts in
// _changed until CollectFollowers picks the queue that suits its colliders.
void WorldImpl::Watch(Transform* t, BodyRecord* body, ColliderLink* link) {
    std::unique_ptr<WatchedTransform>& w = _watched[t];
    if (!w) {
        w = std::make_unique<WatchedTransform>();
        w->SetQueue(&_changed);
    }
    w->transform = t;
    if (w->watched() != t) w->Watch(t);  // new, or left by a transform freed at the same address
    if (body) w->body = body;
    if (link) w->links.push_back(link);
}

void WorldImpl::Unwatch(Transform* t, BodyRecord* body, ColliderLink* link) {
    auto it = _watched.find(t);
    if (it == _watched.end()) return;
    WatchedTransform& w = *it->second;
    if (body && w.body == body) w.body = nullptr;
    if (link) EraseValue(w.links, link);
    // The watch stays while the body or a collider still uses it. Both queues hold raw pointers to
    // it, so they are cleared before it is erased.
    if (w.body || !w.links.empty()) return;
    EraseValue(_changed, static_cast<TransformWatch*>(&w));
    EraseValue(_changedOwn, static_cast<TransformWatch*>(&w));
    _watched.erase(it);  // the watch lets go of the transform, or finds it already gone
}

}  // namespace Engine::PhysicsDetail

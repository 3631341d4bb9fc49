// Private to engine/physics: the Bullet side of the physics world. Included only by the module's .cpp files,
// so Bullet's headers never reach the game.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
            static_cast<float>(q.w())};
}
/// The unscaled world pose of a transform.
btTransform PoseOf(const Transform& t);

struct BodyRecord;
struct BodyGroup;
struct ColliderLink;

/// Bullet's world with its end-of-step pass over the bodies taken over: instead of feeding motion states
/// (the engine has none), it marks the group of every body still awake due for writing back. Bullet visits
/// every body there anyway, so the sleeping ones cost the write-back nothing.
class EngineDynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void synchronizeMotionStates() override;
};

/// A transform the world mirrors (a body's or a collider's). Its watch joins the world's queue when the
/// transform changes, so the sync visits what moved instead of every record.
struct WatchedTransform final : TransformWatch {
    Transform* transform = nullptr;
    BodyRecord* body = nullptr;
    std::vector<ColliderLink*> links;
    /// Lowers the flag once the change was seen, while the transform lives.
    void Rearm() {
        if (watched() == transform) Watch(transform);
    }
};

/// The components of a message target whose types declare some physics message, remembered so a step does
/// not visit every component of every touching object. It holds while the object's component version (moved
/// by every component added or removed) is the one it was built at.
struct ListenerCache {
    static constexpr size_t kInline = 3;
    /// One listener and the physics messages its type handles.
    struct Entry {
        ObjectId id;
        Component* component = nullptr;  // alive and on the target while the list holds
        uint16_t messages = 0;
    };
    uint32_t componentsVersion = 0;  // the target's, when the list was made
    ObjectId target;                 // the object the list is of
    uint32_t count = 0;
    uint16_t messages = 0;  // every listener's messages together: a message nobody handles sends nothing
    // Most objects have a listener or two: those sit here, so checking the list reads no other memory.
    Entry first[kInline];
    std::vector<Entry> more;
    size_t size() const { return count; }
    const Entry& operator[](size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
    void Clear() {
        count = 0;
        messages = 0;
        more.clear();
    }
    void Add(Component* c, uint16_t handled) {
        if (count < kInline)
            first[count] = {c->Id(), c, handled};
        else
            more.push_back({c->Id(), c, handled});
        ++count;
        messages |= handled;
    }
};

/// What a Bullet collision object stands for.
enum class RecordKind { Body, Static, Trigger };

/// One Bullet collision object: a rigid body (with one or more solid colliders), a static collider or a
/// trigger. The Bullet object's user pointer leads back here.
struct ObjectRecord {
    RecordKind kind = RecordKind::Static;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<ColliderLink*> members;  // compound children in child order, or the one collider
    bool compound = false;
    bool inWorld = false;
    bool needsRebuild = true;
    /// The collider link of child index (or the only member).
    ColliderLink* MemberAt(int childIndex) const {
        if (members.empty()) return nullptr;
        if (!compound) return members[0];
        if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return nullptr;
        return members[static_cast<size_t>(childIndex)];
    }
};

/// A registered collider: where it lives in Bullet and what the world last saw of it. The fields every step
/// reads come first, on one cache line.
struct alignas(64) ColliderLink {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's transform and object, kept for the per-step loops
    GameObject* gameObject = nullptr;
    ObjectRecord* home = nullptr;       // the record whose object carries this collider's shape
    BodyRecord* body = nullptr;         // the body it moves with (solid member or attached trigger)
    std::unique_ptr<ObjectRecord> own;  // static and trigger colliders own their record
    uint64_t version = 0;               // transform version after the world last placed or wrote it
    int layer = 0;
    int childIndex = 0;
    ListenerCache listeners;  // of the collider's own object
    Handle<Collider> handle;
    uint64_t serial = 0;         // registration order; stable sort key for pairs and queries
    Handle<Rigidbody> attached;  // what attachedRigidbody() answered when the world last homed it
    uint64_t treeVersion = 0;    // transform version when that answer was last checked
    Vector3 scale{1, 1, 1};      // world scale the shape was built with
    btTransform shapeLocal = btTransform::getIdentity();  // the shape's centre offset in the collider's frame
    bool dirty = true;
    bool queued = false;
    bool follower = false;  // placed from its own transform (in _followers)
    bool carried = false;   // a follower its body carries (in _carried), placed by the write-back
    // The colliders this one ignores, cached from the global list (pair checks run often and must be cheap).
    mutable std::vector<uint64_t> ignores;
    mutable uint64_t ignoresVersion = 0;
    uint64_t key = 0;
    /// Whether this collider was told to ignore the other.
    bool Ignores(const ColliderLink& other) const;
};

/// A registered rigid body.
struct BodyRecord : ObjectRecord {
    // What the per-step loops read of every body, sleeping or not, shares one cache line: most bodies are
    // asleep, and those loops touch nothing else of them.
    alignas(64) btVector3 preVelocity{0, 0, 0};
    btRigidBody* rigid = nullptr;    // the Bullet body (the record's object) once built
    Transform* transform = nullptr;  // the body's transform and object
    GameObject* gameObject = nullptr;
    uint64_t version = 0;
    BodyRecord* aboveBody = nullptr;  // the nearest body above this one in the hierarchy, if any
    int16_t layer = -1;               // of the body's object, last seen
    bool kinematic = false;           // mirrors the component, for the loops and the pair filter
    bool hasMovePosition = false, hasMoveRotation = false;
    bool poseWritten = false;  // worldPosition/worldRotation hold this step's written pose
    bool carried = false;      // this body or one above it was written back this step
    ListenerCache listeners;   // of the body's object, read by every message it has

    Rigidbody* rigidbody = nullptr;
    bool comIsIdentity = true;
    BodyRecord* parentBody = nullptr;      // the body whose transform is this one's parent, if any
    Transform* parentTransform = nullptr;  // the parent transform when the write order was sorted
    uint64_t treeVersion = 0;              // transform version when its place was last checked
    bool parentUnscaled = false;           // the parent transform has no scale from above
    Vector3 worldPosition;
    Quaternion worldRotation;
    Handle<Rigidbody> handle;
    uint64_t serial = 0;
    btTransform comLocal = btTransform::getIdentity();    // body frame in the transform's unscaled frame
    btTransform comInverse = btTransform::getIdentity();  // its inverse, for turning body poses back
    btVector3 unitInertia{1, 1, 1};                       // principal inertia per kilogram
    int depth = 0;
    Vector3 movePosition;
    Quaternion moveRotation;
    bool queued = false;
    bool settingsDirty = true;
    BodyGroup* group = nullptr;  // as of the last sort of the write order
    bool moveQueued = false;     // in the world's list of bodies with a MovePosition or MoveRotation
    btRigidBody* Body() const { return rigid; }
};

/// A body and every body below it in the hierarchy. Writing one body's pose can carry those below it, so a
/// group is written back whole or not at all; groups never reach into each other, so their order is free.
struct BodyGroup {
    std::vector<BodyRecord*> members;  // in write order
    bool due = true;                   // a member was moved, or Bullet moved one, this step
};

class DriveConstraint;

/// A registered joint and its Bullet constraint.
struct JointRecord {
    Joint* joint = nullptr;
    ConfigurableJoint* configurable = nullptr;
    Handle<Joint> handle;
    std::unique_ptr<btTypedConstraint> constraint;
    DriveConstraint* drive = nullptr;  // the constraint when it is a configurable joint
    BodyRecord* own = nullptr;
    BodyRecord* connected = nullptr;
    bool dirty = true;
    bool queued = false;
    bool hasRest = false;       // rest frames captured
    btTransform restOwn;        // joint frame in the own transform's unscaled frame
    btTransform restConnected;  // joint frame in the connected transform's frame (world without one)
    Handle<Rigidbody> restConnectedBody;
    bool warned = false;
};

/// One collider pair touching after a step.
struct TouchPair {
    uint64_t keyLow = 0, keyHigh = 0;  // serials, low first
    ColliderLink* a = nullptr;         // side whose contacts normals point toward it
    ColliderLink* b = nullptr;
    bool trigger = false;
    bool strict = false;  // touching by the entry rule, not only still near
    int firstContact = 0, contactCount = 0;
    btVector3 impulseOnA{0, 0, 0};
    btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

/// The last reading of one manifold, kept while both its objects rest.
struct RestingManifold {
    const btPersistentManifold* manifold = nullptr;
    const btCollisionObject* body0 = nullptr;
    const btCollisionObject* body1 = nullptr;
    int runs = 0;  // steps in a row it was read with both objects at rest
    bool found = false;
    TouchPair pair;
    std::vector<ContactPoint> contacts;
};

/// A pair remembered from the previous step, for Stay and Exit.
struct KnownPair {
    uint64_t keyLow = 0, keyHigh = 0;
    Handle<Collider> a, b;
    bool trigger = false;
};

enum class MessageKind { Enter, Stay, Exit };

/// A message ready to send, with both sides' records built before any handler runs.
struct PendingMessage {
    MessageKind kind = MessageKind::Enter;
    bool trigger = false;
    Handle<Collider> a, b;
    Handle<Rigidbody> bodyA, bodyB;
    // The colliders' links for a touching pair (null for an exit), good while no link or body record has
    // been freed or re-homed since the messages were made.
    ColliderLink* linkA = nullptr;
    ColliderLink* linkB = nullptr;
    int firstContact = 0, contactCount = 0;
    btVector3 impulseOnA{0, 0, 0};
    btVector3 velocityA{0, 0, 0}, velocityB{0, 0, 0};
};

/// The implementation of PhysicsWorld.
class WorldImpl {
public:
    explicit WorldImpl(const PhysicsWorldDef& def);
    ~WorldImpl();

    // Registration from the components.
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void BodySettingsChanged(Rigidbody* rb);
    void BodyShapeChanged(Rigidbody* rb);
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderChanged(Collider* c);
    void AddJoint(Joint* j);
    void RemoveJoint(Joint* j);
    void JointRebuild(Joint* j, bool resetRest);
    void JointDrivesChanged(Joint* j);
    void JointLimitsChanged(Joint* j);
    void JointTargetRotationChanged(Joint* j);
    void FilterChanged(Collider* a, Collider* b);
    void LayerMatrixChanged();

    /// Builds what changed, then puts moved transforms into Bullet.
    void Sync();
    void Step(float dt);
    std::vector<DebugLine> DebugLines() const;

    btDiscreteDynamicsWorld& world() { return *_world; }
    const PhysicsStepStats& stats() const { return _stats; }
    uint64_t stepCount() const { return _steps; }
    /// Decides whether two collision objects should ever meet (layers, ignored pairs, same body, mobility).
    bool PairAllowed(const ObjectRecord* a, const ObjectRecord* b) const;
    /// Orders colliders for queries.
    static bool SerialLess(const Collider* a, const Collider* b);
    /// What c->attachedRigidbody() answers, from the collider's link while nothing above it has changed.
    Rigidbody* AttachedBody(const Collider* c) const;

    // Body state access for the component.
    void ApplyBodySettings(BodyRecord& rec);
    Vector3 BodyPosition(const BodyRecord& rec) const;
    Quaternion BodyRotation(const BodyRecord& rec) const;
    void TeleportBody(BodyRecord& rec, const Vector3& p, const Quaternion& q);
    /// Notes a body whose MovePosition or MoveRotation waits for the next step.
    void QueueMove(BodyRecord& rec);

private:
    void Flush();
    void RehomeCollider(ColliderLink& link);
    void BuildBody(BodyRecord& rec);
    void BuildSingle(ColliderLink& link);
    void AddToWorld(ObjectRecord& rec);
    void RemoveFromWorld(ObjectRecord& rec);
    void DetachMember(ColliderLink& link);
    void MarkBodyRebuild(BodyRecord* rec);
    void QueueCollider(ColliderLink& link);
    void QueueJoint(JointRecord& rec);
    void DestroyConstraint(JointRecord& rec);
    void BuildJoint(JointRecord& rec);
    void ApplyJointSettings(JointRecord& rec);
    void ApplyJointDrives(JointRecord& rec);
    void JointsOfBodyDirty(BodyRecord* rec);
    void SortWriteOrder();
    void CollectFollowers();
    /// After any re-parenting: colliders whose body changed are homed again, and the write order is sorted
    /// again when a body has a new place.
    void CheckHierarchy();
    /// Whether a body's parent, or the nearest body above it, is no longer what the write order has.
    bool PlaceChanged(const BodyRecord& b) const;
    /// The nearest body at or above a transform, as of the last sort of the write order.
    BodyRecord* AboveBody(const Transform* t) const;
    void SyncTransforms();
    /// Puts a body's moved transform or pending move into Bullet; readLayers also re-reads its layer.
    void SyncBody(BodyRecord& rec, bool readLayers);
    /// Places a follower collider from its moved transform; readLayers also re-reads its layer.
    void SyncFollower(ColliderLink& link, bool readLayers);
    /// Starts or stops hearing of a transform's changes for one record on it.
    void Watch(Transform* t, BodyRecord* body, ColliderLink* link);
    void Unwatch(Transform* t, BodyRecord* body, ColliderLink* link);
    void WriteBack();
    /// Writes one body back if it moved, or refreshes its version when a body above it was written.
    void WriteBackOne(BodyRecord& rec);
    /// Puts a body's simulated pose into its transform.
    void Write(BodyRecord& rec);
    void ApplyGravityAndDamping(float dt);
    void CollectContacts();
    /// Reads one manifold's touching pair, its contacts added to the step's buffer; false when it has none.
    bool ReadManifold(const btPersistentManifold& m, TouchPair& pair);
    void DispatchMessages();
    /// Turns this step's and the last step's pairs into the messages to send.
    void MakeMessages();
    /// Whether the links and records the messages point at are still the ones they were made with.
    bool LinksHold(uint64_t epoch, uint64_t hierarchy) const;
    void BuildCollision(Collision& out, const PendingMessage& m, bool forA, bool linksHold);
    /// The listener list of a side's target: its body's, or without one the collider's own.
    static ListenerCache* ListenersOf(Collider* c, Rigidbody* body);
    void RefreshPairsOf(ObjectRecord* rec);
    std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, const Vector3& scale,
                                                btTransform& local) const;

    PhysicsWorldDef _def;
    std::unique_ptr<btDefaultCollisionConfiguration> _config;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    std::vector<std::unique_ptr<BodyRecord>> _bodies;           // registration order
    std::vector<std::unique_ptr<ColliderLink>> _colliders;      // registration order
    std::vector<std::unique_ptr<JointRecord>> _joints;          // registration order
    std::vector<BodyRecord*> _writeOrder;                       // parents before children
    std::vector<std::unique_ptr<BodyGroup>> _groups;            // the write order cut into groups
    std::unordered_map<const Transform*, BodyRecord*> _bodyAt;  // each body by its transform, as sorted
    std::vector<ColliderLink*> _followers;                      // colliders placed from their own transforms
    std::vector<ColliderLink*> _carried;                        // followers a body carries: its triggers and
                                                                // the colliders of its compound's children
    std::unordered_map<const Transform*, std::unique_ptr<WatchedTransform>> _watched;
    std::vector<TransformWatch*> _changed;  // watched transforms changed since the last sync
    // Watched transforms whose records the write-back itself brings up to date (bodies, the followers they
    // carry, colliders on a body's object) queue here: what the write-back raised it lowers again at once,
    // and what game code raised later waits for the next sync like the rest.
    std::vector<TransformWatch*> _changedOwn;
    std::vector<BodyRecord*> _moves;       // bodies with a pending MovePosition or MoveRotation
    std::vector<BodyRecord*> _syncBodies;  // the next sync's bodies and followers, by serial
    std::vector<ColliderLink*> _syncLinks;
    bool _syncAll = true;  // the next sync asks every record (after the followers were collected anew)
    std::vector<ColliderLink*> _colliderQueue;
    std::vector<BodyRecord*> _bodyQueue;
    std::vector<JointRecord*> _jointQueue;
    std::vector<ObjectRecord*> _refreshQueue;
    std::vector<std::pair<ObjectId, ObjectId>> _filterQueue;
    bool _refreshAll = false;
    bool _writeOrderDirty = true;
    bool _structureDirty = true;
    uint64_t _nextSerial = 1;
    uint64_t _hierarchySeen = 0;  // the transform hierarchy version the links' bodies were checked against
    uint64_t _layersSeen = 0;     // GameObject::layersVersion when every record's layer was last read; 0: due
    uint64_t _linksEpoch = 0;     // bumped whenever a collider link or body record is freed or re-homed

    /// A found pair's place in the sort: its collider serials and where it sits in _found.
    struct PairKey {
        uint64_t keyLow, keyHigh;
        uint32_t index;
        bool operator<(const PairKey& o) const {
            return keyLow != o.keyLow ? keyLow < o.keyLow : keyHigh < o.keyHigh;
        }
    };
    std::vector<TouchPair> _found;  // pairs in manifold order
    std::vector<PairKey> _pairOrder;
    std::vector<PairKey> _pairKeysSeen, _pairSorted;  // the last sort's keys as found and as sorted
    std::vector<TouchPair> _touching;
    std::vector<RestingManifold> _resting;  // by manifold index
    uint64_t _restingEpoch = ~0ull;         // _linksEpoch + _objectsEpoch when the kept readings were made
    uint64_t _objectsEpoch = 0;             // bumped whenever a Bullet object joins or leaves the world
    std::vector<ContactPoint> _contactBuffer;
    std::vector<KnownPair> _known, _knownNext;
    std::vector<ListenerCache::Entry> _scratch;
    Collision _record;
    std::vector<PendingMessage> _messages;
    size_t _messageCount = 0;

    Vector3 _gravity{0, -9.81f, 0};
    float _lastDt = -1;
    int _iterations = 10;
    PhysicsStepStats _stats;
    uint64_t _steps = 0;
    bool _stepping = false;
};

/// A 6-DOF spring joint whose drives are implicit spring-dampers (stable at any stiffness, capped by a
/// maximum force): before the solver reads the rows, each driven axis gets the velocity and softness that
/// make its motor row behave as spring k and damper d toward the target.
class DriveConstraint : public btGeneric6DofSpring2Constraint {
public:
    /// One driven axis (0..2 linear, 3..5 angular).
    struct Axis {
        bool active = false;
        btScalar spring = 0, damper = 0, maxForce = 0;
        btScalar target = 0, targetVelocity = 0;
    };
    DriveConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB);
    /// Sets one axis's drive and turns its motor row on or off.
    void SetAxis(int index, const Axis& axis);
    /// Moves one axis's target; true when it changed.
    bool SetTarget(int index, btScalar target) {
        if (_axes[index].target == target) return false;
        _axes[index].target = target;
        return true;
    }
    const Axis& axisDrive(int index) const { return _axes[index]; }
    void getInfo2(btConstraintInfo2* info) override;

private:
    Axis _axes[6];
};

/// The implementation of the current physics world, or null when there is none.
inline WorldImpl* CurrentWorld() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? &w->impl() : nullptr;
}

}  // namespace Engine::PhysicsDetail

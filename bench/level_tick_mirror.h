// The bare side of the level tick: a plain Bullet world holding a copy of every collision object and joint
// of the engine's world, stepped with nothing around it. Before each timed step it takes the engine world's
// state (poses, velocities, sleep, drives, limits, masses), so both sides step the same bodies from the same
// place; when the engine's world changes shape (a body or joint added or removed, a layer or ignore change)
// the copy is built again, off the clock.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/internal/Settings.h"
#include "engine/physics/internal/WorldImpl.h"

namespace LevelTickBench {

using Engine::PhysicsDetail::BodyRecord;
using Engine::PhysicsDetail::DriveConstraint;
using Engine::PhysicsDetail::ObjectRecord;
using Engine::PhysicsDetail::RecordKind;
using Engine::PhysicsDetail::WorldImpl;

/// The engine's own pair rule, asked about the engine objects the copies stand for.
class MirrorFilter : public btOverlapFilterCallback {
public:
    explicit MirrorFilter(const WorldImpl& w) : _world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* r0 = static_cast<const ObjectRecord*>(
            static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* r1 = static_cast<const ObjectRecord*>(
            static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!r0 || !r1)
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
        return _world.PairAllowed(r0, r1);
    }

private:
    const WorldImpl& _world;
};

/// What makes the engine world's shape: its objects, joints, layers and ignored pairs. A change means the
/// copy no longer holds the same things.
inline uint64_t ShapeSignature(btDiscreteDynamicsWorld& w) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const btCollisionObjectArray& objects = w.getCollisionObjectArray();
    mix(static_cast<uint64_t>(objects.size()));
    for (int i = 0; i < objects.size(); ++i) {
        mix(reinterpret_cast<uintptr_t>(objects[i]));
        mix(reinterpret_cast<uintptr_t>(objects[i]->getCollisionShape()));
        if (auto* rec = static_cast<const ObjectRecord*>(objects[i]->getUserPointer());
            rec && rec->kind == RecordKind::Body)
            mix(static_cast<uint64_t>(static_cast<const BodyRecord*>(rec)->layer + 1));
    }
    mix(static_cast<uint64_t>(w.getNumConstraints()));
    for (int i = 0; i < w.getNumConstraints(); ++i)
        mix(reinterpret_cast<uintptr_t>(w.getConstraint(i)));
    mix(Engine::PhysicsDetail::IgnoreVersion());
    return h;
}

/// The bare copy of an engine world.
class BareMirror {
public:
    explicit BareMirror(WorldImpl& engine) : _engine(engine), _filter(engine) { Build(); }
    ~BareMirror() { Clear(); }
    BareMirror(const BareMirror&) = delete;
    BareMirror& operator=(const BareMirror&) = delete;

    /// Brings the copy level with the engine world: rebuilt when its shape changed (returns true then), else
    /// the engine's current state copied onto the same objects.
    bool Follow() {
        bool rebuilt = false;
        if (ShapeSignature(_engine.world()) != _signature) {
            Clear();
            Build();
            ++_rebuilds;
            rebuilt = true;
        }
        CopyState();
        return rebuilt;
    }
    /// A fresh copy starts without contacts: one step off the clock finds them, then the state is taken
    /// again so the timed step starts where the engine's does.
    void Settle(float dt) {
        Step(dt);
        CopyState();
    }
    /// One Bullet step of dt seconds, nothing else.
    void Step(float dt) { _bt->world.stepSimulation(dt, 0, dt); }

    /// The copy of an engine body, or null.
    btRigidBody* CopyOf(const btRigidBody* engineBody) const {
        auto it = _bodies.find(engineBody);
        return it == _bodies.end() ? nullptr : it->second;
    }
    int bodies() const { return static_cast<int>(_owned.size()); }
    int others() const { return static_cast<int>(_statics.size()); }
    int joints() const { return static_cast<int>(_constraints.size()); }
    int rebuilds() const { return _rebuilds; }
    /// Bodies awake in the copy and in the engine's world.
    std::pair<int, int> Awake() const {
        int bare = 0, engine = 0;
        for (auto& [e, c] : _pairs) {
            engine += e->isActive() ? 1 : 0;
            bare += c->isActive() ? 1 : 0;
        }
        return {bare, engine};
    }
    /// The bare Bullet world.
    btDiscreteDynamicsWorld& world() { return _bt->world; }
    /// Broadphase pairs in the copy and in the engine's world.
    std::pair<int, int> Pairs() const {
        return {_bt->world.getPairCache()->getNumOverlappingPairs(),
                _engine.world().getPairCache()->getNumOverlappingPairs()};
    }
    /// Contact manifolds in the copy and in the engine's world.
    std::pair<int, int> Manifolds() const {
        return {_bt->dispatcher.getNumManifolds(), _engine.world().getDispatcher()->getNumManifolds()};
    }

private:
    /// Bullet's parts, made afresh with each copy.
    struct Parts {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher{&config};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    };

    void Build() {
        btDiscreteDynamicsWorld& src = _engine.world();
        _signature = ShapeSignature(src);
        _bt = std::make_unique<Parts>();
        _bt->solver.setRandSeed(0);
        _world = &_bt->world;
        _world->getPairCache()->setOverlapFilterCallback(&_filter);
        _world->setGravity(src.getGravity());
        _world->getSolverInfo() = src.getSolverInfo();
        const btCollisionObjectArray& objects = src.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            btCollisionObject* o = objects[i];
            btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
            const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
            if (btRigidBody* body = btRigidBody::upcast(o)) {
                // Each copy goes in where its original is: added at the origin, every body would overlap
                // every other, and the broadphase would carry thousands of stale pairs for many steps.
                btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->getCollisionShape());
                info.m_startWorldTransform = body->getWorldTransform();
                auto copy = std::make_unique<btRigidBody>(info);
                copy->setCollisionFlags(body->getCollisionFlags());
                copy->setFlags(body->getFlags());
                copy->setUserPointer(body->getUserPointer());
                copy->setLinearFactor(body->getLinearFactor());
                copy->setAngularFactor(body->getAngularFactor());
                copy->setCcdMotionThreshold(body->getCcdMotionThreshold());
                copy->setCcdSweptSphereRadius(body->getCcdSweptSphereRadius());
                copy->setSleepingThresholds(body->getLinearSleepingThreshold(),
                                            body->getAngularSleepingThreshold());
                _world->addRigidBody(copy.get(), group, mask);
                _bodies[body] = copy.get();
                _pairs.emplace_back(body, copy.get());
                _owned.push_back(std::move(copy));
            } else {
                auto copy = std::make_unique<btCollisionObject>();
                copy->setCollisionShape(o->getCollisionShape());
                copy->setCollisionFlags(o->getCollisionFlags());
                copy->setWorldTransform(o->getWorldTransform());
                copy->setFriction(o->getFriction());
                copy->setRestitution(o->getRestitution());
                copy->setRollingFriction(o->getRollingFriction());
                copy->setUserPointer(o->getUserPointer());
                _world->addCollisionObject(copy.get(), group, mask);
                _others.emplace_back(o, copy.get());
                _statics.push_back(std::move(copy));
            }
        }
        for (int i = 0; i < src.getNumConstraints(); ++i) {
            auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(src.getConstraint(i));
            if (!c) continue;  // the engine builds every joint on this constraint
            btRigidBody& a = Map(c->getRigidBodyA());
            btRigidBody& b = Map(c->getRigidBodyB());
            std::unique_ptr<btGeneric6DofSpring2Constraint> copy;
            auto* drive = dynamic_cast<DriveConstraint*>(c);
            if (drive) {
                auto d = std::make_unique<DriveConstraint>(a, b, c->getFrameOffsetA(), c->getFrameOffsetB());
                _drives.emplace_back(drive, d.get());
                copy = std::move(d);
            } else {
                copy = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, c->getFrameOffsetA(),
                                                                        c->getFrameOffsetB(), RO_XYZ);
                _plain.emplace_back(c, copy.get());
            }
            copy->setBreakingImpulseThreshold(c->getBreakingImpulseThreshold());
            copy->setOverrideNumSolverIterations(c->getOverrideNumSolverIterations());
            // The engine leaves linked bodies colliding only when the joint asks for it.
            _world->addConstraint(copy.get(), LinksDisabled(*c));
            _constraints.push_back(std::move(copy));
        }
    }

    static bool LinksDisabled(btTypedConstraint& c) {
        btRigidBody& a = c.getRigidBodyA();
        for (int i = 0; i < a.getNumConstraintRefs(); ++i)
            if (a.getConstraintRef(i) == &c) return true;
        return false;
    }

    void Clear() {
        if (!_world) return;
        for (auto& c : _constraints)
            _world->removeConstraint(c.get());
        for (auto& b : _owned)
            _world->removeRigidBody(b.get());
        for (auto& s : _statics)
            _world->removeCollisionObject(s.get());
        _constraints.clear();
        _owned.clear();
        _statics.clear();
        _bodies.clear();
        _pairs.clear();
        _others.clear();
        _drives.clear();
        _plain.clear();
        _world = nullptr;
        _bt.reset();
    }

    btRigidBody& Map(btRigidBody& engineBody) {
        auto it = _bodies.find(&engineBody);
        return it == _bodies.end() ? engineBody : *it->second;  // Bullet's fixed body stays itself
    }

    static void CopyJoint(btGeneric6DofSpring2Constraint& from, btGeneric6DofSpring2Constraint& to) {
        *to.getTranslationalLimitMotor() = *from.getTranslationalLimitMotor();
        for (int axis = 0; axis < 3; ++axis)
            *to.getRotationalLimitMotor(axis) = *from.getRotationalLimitMotor(axis);
        to.setEnabled(from.isEnabled());
    }

    void CopyState() {
        btDiscreteDynamicsWorld& src = _engine.world();
        _world->setGravity(src.getGravity());
        _world->getSolverInfo() = src.getSolverInfo();
        for (auto& [e, c] : _pairs) {
            if (c->getInvMass() != e->getInvMass() ||
                c->getInvInertiaDiagLocal() != e->getInvInertiaDiagLocal()) {
                const btScalar mass = e->getInvMass() > 0 ? 1 / e->getInvMass() : 0;
                const btVector3 inv = e->getInvInertiaDiagLocal();
                c->setMassProps(mass, btVector3(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                                inv.z() > 0 ? 1 / inv.z() : 0));
            }
            if (c->getCollisionFlags() != e->getCollisionFlags())
                c->setCollisionFlags(e->getCollisionFlags());
            c->setWorldTransform(e->getWorldTransform());
            c->setInterpolationWorldTransform(e->getInterpolationWorldTransform());
            c->setLinearVelocity(e->getLinearVelocity());
            c->setAngularVelocity(e->getAngularVelocity());
            c->setInterpolationLinearVelocity(e->getInterpolationLinearVelocity());
            c->setInterpolationAngularVelocity(e->getInterpolationAngularVelocity());
            c->setDamping(e->getLinearDamping(), e->getAngularDamping());
            c->setGravity(e->getGravity());
            c->setFriction(e->getFriction());
            c->setRestitution(e->getRestitution());
            c->setRollingFriction(e->getRollingFriction());
            c->updateInertiaTensor();
            c->forceActivationState(e->getActivationState());
            c->setDeactivationTime(e->getDeactivationTime());
        }
        for (auto& [e, c] : _others) {
            // A static object the engine put to sleep lets Bullet skip its pairs with sleeping bodies.
            c->forceActivationState(e->getActivationState());
            // Only the pose: the broadphase update of a moved trigger or static (finding its new pairs) is
            // work the engine does inside its timed tick, and the bare step does it too, in its own pass
            // over the bounding boxes.
            if (!(c->getWorldTransform() == e->getWorldTransform()))
                c->setWorldTransform(e->getWorldTransform());
        }
        for (auto& [e, c] : _drives) {
            CopyJoint(*e, *c);
            for (int axis = 0; axis < 6; ++axis)
                c->SetAxis(axis, e->axisDrive(axis));
        }
        for (auto& [e, c] : _plain)
            CopyJoint(*e, *c);
    }

    WorldImpl& _engine;
    MirrorFilter _filter;
    std::unique_ptr<Parts> _bt;
    btDiscreteDynamicsWorld* _world = nullptr;
    uint64_t _signature = 0;
    int _rebuilds = 0;
    std::unordered_map<const btRigidBody*, btRigidBody*> _bodies;
    std::vector<std::pair<btRigidBody*, btRigidBody*>> _pairs;
    std::vector<std::pair<btCollisionObject*, btCollisionObject*>> _others;
    std::vector<std::unique_ptr<btRigidBody>> _owned;
    std::vector<std::unique_ptr<btCollisionObject>> _statics;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> _constraints;
    std::vector<std::pair<DriveConstraint*, DriveConstraint*>> _drives;
    std::vector<std::pair<btGeneric6DofSpring2Constraint*, btGeneric6DofSpring2Constraint*>> _plain;
};

}  // namespace LevelTickBench

// One physics step: moved transforms into Bullet, one Bullet step of exactly dt, poses back to transforms,
// then the touching pairs turned into Enter, Stay and Exit messages.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine::PhysicsDetail {

namespace {
// A pair starts touching when its surfaces come within a millimetre or the solver pushes on it (the looser
// points Bullet keeps ahead of an impact are not yet a contact), and keeps touching until they are a
// centimetre apart, so a body resting on a slightly rocking contact does not flicker out and in.
constexpr btScalar kTouchDistance = btScalar(0.001);
constexpr btScalar kKeepDistance = btScalar(0.01);

bool SamePose(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < btScalar(1e-6) &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < btScalar(1e-5);
}
}  // namespace

void WorldImpl::Sync() {
    CheckHierarchy();
    Flush();
    SyncTransforms();
}

void WorldImpl::SyncTransforms() {
    // Reading every record's object for its layer costs a cache miss each, so it waits for a layer change;
    // until then only the records whose transforms said they changed, or that wait to move, are visited,
    // in registration order as the full pass would take them.
    const uint64_t layers = GameObject::layersVersion();
    const bool readLayers = layers != _layersSeen;
    if (readLayers || _syncAll) {
        _syncAll = false;
        for (std::vector<TransformWatch*>* queue : {&_changed, &_changedOwn}) {
            for (TransformWatch* w : *queue)
                static_cast<WatchedTransform*>(w)->Rearm();
            queue->clear();
        }
        for (BodyRecord* rec : _moves)
            rec->moveQueued = false;
        _moves.clear();
        for (auto& owned : _bodies)
            SyncBody(*owned, readLayers);
        for (ColliderLink* follower : _followers)
            SyncFollower(*follower, readLayers);
    } else if (!_changed.empty() || !_changedOwn.empty() || !_moves.empty()) {
        _syncBodies.clear();
        _syncLinks.clear();
        for (std::vector<TransformWatch*>* queue : {&_changed, &_changedOwn}) {
            for (TransformWatch* queued : *queue) {
                auto* w = static_cast<WatchedTransform*>(queued);
                w->Rearm();
                if (w->body) _syncBodies.push_back(w->body);
                for (ColliderLink* link : w->links)
                    if (link->follower) _syncLinks.push_back(link);
            }
            queue->clear();
        }
        for (BodyRecord* rec : _moves) {
            rec->moveQueued = false;
            _syncBodies.push_back(rec);
        }
        _moves.clear();
        auto bySerial = [](const auto* a, const auto* b) { return a->serial < b->serial; };
        std::sort(_syncBodies.begin(), _syncBodies.end(), bySerial);
        _syncBodies.erase(std::unique(_syncBodies.begin(), _syncBodies.end()), _syncBodies.end());
        std::sort(_syncLinks.begin(), _syncLinks.end(), bySerial);
        for (BodyRecord* rec : _syncBodies)
            SyncBody(*rec, false);
        for (ColliderLink* link : _syncLinks)
            SyncFollower(*link, false);
    }
    _layersSeen = layers;
    if (_structureDirty) Flush();
}

void WorldImpl::SyncBody(BodyRecord& rec, bool readLayers) {
    btRigidBody* body = rec.Body();
    if (!body) return;
    GameObject* go = rec.gameObject;
    if (readLayers && go->layer() != rec.layer) {
        // Colliders on the body's own object follow its layer; others are checked as followers.
        rec.layer = static_cast<int16_t>(go->layer());
        for (ColliderLink* m : rec.members)
            if (m->gameObject == go) m->layer = rec.layer;
        RefreshPairsOf(&rec);
    }
    Transform* t = rec.transform;
    const uint64_t v = t->version();
    if (v != rec.version) {
        // Someone moved the transform: a teleport for a dynamic body, animated motion for a kinematic one.
        const btTransform target = PoseOf(*t) * rec.comLocal;
        if (rec.kinematic)
            body->setWorldTransform(target);
        else
            body->setCenterOfMassTransform(target);
        body->activate(true);
        rec.version = v;
    }
    if (rec.hasMovePosition || rec.hasMoveRotation) {
        const btTransform current = body->getWorldTransform() * rec.comInverse;
        const btVector3 p = rec.hasMovePosition ? ToBt(rec.movePosition) : current.getOrigin();
        const btQuaternion q = rec.hasMoveRotation ? ToBt(rec.moveRotation) : current.getRotation();
        const btTransform target = btTransform(q, p) * rec.comLocal;
        if (rec.kinematic) {
            body->setWorldTransform(target);
        } else {
            body->setWorldTransform(target);
            body->setInterpolationWorldTransform(target);
            body->updateInertiaTensor();
        }
        body->activate(true);
        rec.hasMovePosition = rec.hasMoveRotation = false;
        rec.version = 0;  // forces the pose to be written back after the step
        if (rec.group) rec.group->due = true;
    }
}

void WorldImpl::SyncFollower(ColliderLink& link, bool readLayers) {
    GameObject* go = link.gameObject;
    if (readLayers && go->layer() != link.layer) {
        link.layer = go->layer();
        RefreshPairsOf(link.home);
    }
    Transform* t = link.transform;
    const uint64_t v = t->version();
    if (v == link.version) return;
    link.version = v;
    if (link.own) {
        const Vector3 scale = t->lossyScale();
        if (!(scale == link.scale)) {
            BuildSingle(link);
            return;
        }
        btCollisionObject* obj = link.own->object.get();
        obj->setWorldTransform(PoseOf(*t) * link.shapeLocal);
        if (link.own->inWorld) _world->updateSingleAabb(obj);
    } else if (link.home && go != static_cast<BodyRecord*>(link.home)->rigidbody->gameObject()) {
        // A child collider of a body: rebuild the compound only when it moved relative to the body.
        auto* body = static_cast<BodyRecord*>(link.home);
        if (!body->Body() || !body->compound) return;
        const btTransform rel = PoseOf(*body->transform).inverse() * PoseOf(*t);
        auto* cs = static_cast<btCompoundShape*>(body->shape.get());
        const btTransform expected =
            body->comLocal * cs->getChildTransform(link.childIndex) * link.shapeLocal.inverse();
        if (!SamePose(rel, expected) || !(t->lossyScale() == link.scale)) MarkBodyRebuild(body);
    }
}

void WorldImpl::Write(BodyRecord& rec) {
    btRigidBody* body = rec.Body();
    const btTransform t =
        rec.comIsIdentity ? body->getWorldTransform() : body->getWorldTransform() * rec.comInverse;
    Transform* tr = rec.transform;
    const Vector3 p = FromBt(t.getOrigin());
    const Quaternion q = FromBt(t.getRotation());
    rec.worldPosition = p;
    rec.worldRotation = q;
    rec.poseWritten = true;
    Transform* parent = tr->parent();
    if (parent && rec.parentUnscaled && parent->localScale() == Vector3::one()) {
        // Limbs hang under other limbs: without scale above, the local pose is plain rotation maths from the
        // parent's pose, which for a limb written just before is already at hand.
        const BodyRecord* pb = rec.parentBody;
        const bool known = pb && pb->poseWritten;
        const Quaternion inv = Quaternion::Inverse(known ? pb->worldRotation : parent->rotation());
        const Vector3 origin = known ? pb->worldPosition : parent->position();
        tr->SetLocalPositionAndRotation(inv * (p - origin), inv * q);
    } else {
        tr->SetPositionAndRotation(p, q);
    }
}

void EngineDynamicsWorld::synchronizeMotionStates() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        const btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
        auto* rec = static_cast<ObjectRecord*>(body->getUserPointer());
        if (rec && rec->kind == RecordKind::Body) {
            if (BodyGroup* group = static_cast<BodyRecord*>(rec)->group) group->due = true;
        }
    }
}

void WorldImpl::WriteBackOne(BodyRecord& rec) {
    rec.poseWritten = false;
    rec.carried = rec.aboveBody && rec.aboveBody->carried;
    btRigidBody* body = rec.Body();
    if (!body) return;
    const bool moved = rec.version == 0;
    if (moved || (!rec.kinematic && body->isActive())) {
        Write(rec);
        rec.carried = true;
    }
    if (rec.carried) rec.version = rec.transform->version();
}

void WorldImpl::WriteBack() {
    // Parents come before children, so a body's transform has its final version for this step once the
    // bodies above it are written: from then on only its own write can change it. A group no member of
    // which moved has nothing to write and nothing carried, so it is passed over without touching it.
    const size_t raisedBefore = _changedOwn.size();
    if (_writeOrderDirty) {
        for (BodyRecord* rec : _writeOrder)
            WriteBackOne(*rec);
    } else {
        for (const auto& group : _groups) {
            if (!group->due) continue;
            group->due = false;
            for (BodyRecord* rec : group->members)
                WriteBackOne(*rec);
        }
    }
    for (ColliderLink* follower : _carried) {
        ColliderLink& link = *follower;
        Transform* t = link.transform;
        const uint64_t v = t->version();
        if (v == link.version) continue;
        if (link.own) {
            // Triggers ride along with their body.
            btCollisionObject* obj = link.own->object.get();
            obj->setWorldTransform(PoseOf(*t) * link.shapeLocal);
            if (link.own->inWorld) _world->updateSingleAabb(obj);
        }
        link.version = v;
    }
    // Every record on the transforms the writes raised is up to date now.
    for (size_t i = raisedBefore; i < _changedOwn.size(); ++i)
        static_cast<WatchedTransform*>(_changedOwn[i])->Rearm();
    _changedOwn.resize(raisedBefore);
}

void WorldImpl::Step(float dt) {
    Sync();
    ApplyGravityAndDamping(dt);
    int bodies = 0;
    for (auto& b : _bodies) {
        btRigidBody* body = b->Body();
        if (!body) continue;
        ++bodies;
        b->preVelocity = body->getLinearVelocity();
        if (b->kinematic || !body->isActive()) continue;
        const btScalar maxW = b->rigidbody->_maxAngularVelocity;
        const btVector3 w = body->getAngularVelocity();
        if (w.length2() > maxW * maxW) body->setAngularVelocity(w * (maxW / w.length()));
    }
    _world->getSolverInfo().m_numIterations = _iterations;
    _stepping = true;
    _world->stepSimulation(dt, 0, dt);
    _stepping = false;
    WriteBack();
    CollectContacts();
    _stats.bodies = bodies;
    _stats.staticColliders = _world->getNumCollisionObjects() - bodies;
    _stats.joints = _world->getNumConstraints();
    _stats.contactPairs = static_cast<int>(_touching.size());
    ++_steps;
    DispatchMessages();
}

bool WorldImpl::ReadManifold(const btPersistentManifold& m, TouchPair& pair) {
    const int n = m.getNumContacts();
    if (n == 0) return false;
    auto* r0 = static_cast<ObjectRecord*>(m.getBody0()->getUserPointer());
    auto* r1 = static_cast<ObjectRecord*>(m.getBody1()->getUserPointer());
    if (!r0 || !r1) return false;
    for (int j = 0; j < n; ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        if (!(p.getDistance() < kKeepDistance || p.m_appliedImpulse > 0)) continue;
        if (p.getDistance() < kTouchDistance || p.m_appliedImpulse > 0) pair.strict = true;
        if (!pair.a) {
            // Bullet keeps one manifold per pair of child shapes, so the first point names the pair.
            pair.a = r0->MemberAt(p.m_index0);
            pair.b = r1->MemberAt(p.m_index1);
            if (!pair.a || !pair.b) break;
            pair.firstContact = static_cast<int>(_contactBuffer.size());
        }
        ContactPoint cp;
        cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
        cp.normal = FromBt(p.m_normalWorldOnB);
        cp.separation = static_cast<float>(p.getDistance());
        cp.thisCollider = pair.a->collider;
        cp.otherCollider = pair.b->collider;
        _contactBuffer.push_back(cp);
        pair.impulseOnA += p.m_normalWorldOnB * p.m_appliedImpulse;
    }
    if (!pair.a || !pair.b) return false;
    pair.contactCount = static_cast<int>(_contactBuffer.size()) - pair.firstContact;
    pair.trigger = r0->kind == RecordKind::Trigger || r1->kind == RecordKind::Trigger;
    if (r0->kind == RecordKind::Body) pair.velocityA = static_cast<BodyRecord*>(r0)->preVelocity;
    if (r1->kind == RecordKind::Body) pair.velocityB = static_cast<BodyRecord*>(r1)->preVelocity;
    pair.keyLow = std::min(pair.a->serial, pair.b->serial);
    pair.keyHigh = std::max(pair.a->serial, pair.b->serial);
    return true;
}

void WorldImpl::CollectContacts() {
    _found.clear();
    _pairOrder.clear();
    _contactBuffer.clear();
    // A manifold between two objects that are both asleep (or static) is left alone by Bullet, so once it
    // has been read at rest twice running (the second time with the velocities Bullet zeroed on the way to
    // sleep) it reads the same until one of them wakes: the kept reading stands in for it. Any collider or
    // Bullet object coming, going or changing home forgets every kept reading.
    if (_restingEpoch != _linksEpoch + _objectsEpoch) {
        _restingEpoch = _linksEpoch + _objectsEpoch;
        _resting.clear();
    }
    const int manifolds = _dispatcher->getNumManifolds();
    if (_resting.size() < static_cast<size_t>(manifolds)) _resting.resize(static_cast<size_t>(manifolds));
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool resting = !o0->isActive() && !o1->isActive();
        RestingManifold& kept = _resting[static_cast<size_t>(i)];
        const bool same = kept.manifold == m && kept.body0 == o0 && kept.body1 == o1;
        if (resting && same && kept.runs >= 2) {
            if (!kept.found) continue;
            TouchPair pair = kept.pair;
            pair.firstContact = static_cast<int>(_contactBuffer.size());
            _contactBuffer.insert(_contactBuffer.end(), kept.contacts.begin(), kept.contacts.end());
            _pairOrder.push_back({pair.keyLow, pair.keyHigh, static_cast<uint32_t>(_found.size())});
            _found.push_back(pair);
            continue;
        }
        TouchPair pair;
        const bool found = ReadManifold(*m, pair);
        kept.runs = !resting ? 0 : same && kept.runs > 0 ? kept.runs + 1 : 1;
        kept.manifold = m;
        kept.body0 = o0;
        kept.body1 = o1;
        kept.found = found;
        if (!found) continue;
        if (resting) {
            kept.pair = pair;
            const auto first = _contactBuffer.begin() + pair.firstContact;
            kept.contacts.assign(first, first + pair.contactCount);
        }
        _pairOrder.push_back({pair.keyLow, pair.keyHigh, static_cast<uint32_t>(_found.size())});
        _found.push_back(pair);
    }
    // Only the keys move in the sort; the order comes out as sorting the pairs themselves would give it.
    // Bullet keeps its manifolds in place from step to step, so most steps find the same keys in the same
    // order as the last one, and the sort would only repeat the last step's answer.
    const bool same = _pairKeysSeen.size() == _pairOrder.size() &&
                      std::equal(_pairOrder.begin(), _pairOrder.end(), _pairKeysSeen.begin(),
                                 [](const PairKey& a, const PairKey& b) {
                                     return a.keyLow == b.keyLow && a.keyHigh == b.keyHigh;
                                 });
    if (same) {
        _pairOrder = _pairSorted;
    } else {
        _pairKeysSeen = _pairOrder;
        std::sort(_pairOrder.begin(), _pairOrder.end());
        _pairSorted = _pairOrder;
    }
    _touching.clear();
    size_t k = 0;
    for (size_t i = 0; i < _pairOrder.size();) {
        TouchPair pair = _found[_pairOrder[i].index];
        // The same collider pair seen through two manifolds is one contact: sum what the step did.
        for (++i; i < _pairOrder.size() && _pairOrder[i].keyLow == pair.keyLow &&
                  _pairOrder[i].keyHigh == pair.keyHigh;
             ++i) {
            const TouchPair& more = _found[_pairOrder[i].index];
            pair.impulseOnA += pair.a == more.a ? more.impulseOnA : -more.impulseOnA;
            pair.strict = pair.strict || more.strict;
        }
        // Near-but-not-touching pairs count only when they were touching last step.
        while (k < _known.size() && (_known[k].keyLow < pair.keyLow ||
                                     (_known[k].keyLow == pair.keyLow && _known[k].keyHigh < pair.keyHigh)))
            ++k;
        const bool wasTouching = k < _known.size() && _known[k].keyLow == pair.keyLow &&
                                 _known[k].keyHigh == pair.keyHigh && _known[k].trigger == pair.trigger;
        if (pair.strict || wasTouching) _touching.push_back(pair);
    }
}

}  // namespace Engine::PhysicsDetail

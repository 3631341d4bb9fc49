// Physics settings (gravity, layer matrix, ignored pairs) and the scene queries: overlap spheres and rays.
#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/Settings.h"
#include "engine/physics/internal/WorldImpl.h"

namespace Engine {

namespace {

// Keeps the global physics settings in one function-local object and answers ray and sphere
// queries against the current world. The settings live apart from any world, so they can be
// changed without one; setters that affect filtering also notify the world if it exists. Ignored
// pairs are stored by object id in both directions, and gIgnoreVersion is raised when they may
// have changed. Both kinds of query sync the world and refresh its bounding boxes before asking
// Bullet, then filter the results by layer and trigger setting.
struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    // Bit j of row i says whether layers i and j collide. The matrix is kept symmetric, and all
    // bits start set.
    uint32_t collide[32];
    // Maps a collider's key to the keys of its ignored partners. Each pair appears under both
    // colliders, and an entry whose set becomes empty is removed.
    std::map<uint64_t, std::set<uint64_t>> ignored;
    int iterations = 10;
    Settings() { std::fill(std::begin(collide), std::end(collide), 0xFFFFFFFFu); }
};

Settings& S() {
    static Settings settings;
    return settings;
}

uint64_t Key(ObjectId id) {
    // Index goes in the high half and generation in the low half: index 3, generation 2 gives
    // 0x0000000300000002. The cast must come before the shift, because a 32-bit value cannot be
    // shifted by 32.
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

void CheckLayer(int layer, const char* name) {
    if (layer < 0 || layer > 31) throw std::out_of_range(name);
}

using PhysicsDetail::CurrentWorld;

bool Accept(const PhysicsDetail::ColliderLink* link, int32_t mask, QueryTriggerInteraction triggers) {
    if (!link) return false;
    // Bit n of the mask admits layer n; the default ray mask ~(1 << 2) turns away layer 2 only.
    if ((mask & (1 << link->layer)) == 0) return false;
    return !(triggers == QueryTriggerInteraction::Ignore && link->collider->isTrigger());
}

RaycastHit MakeHit(PhysicsDetail::ColliderLink* link, const btVector3& from, const btVector3& to,
                   btScalar fraction, const btVector3& normal) {
    RaycastHit hit;
    hit.collider = link->collider;
    hit.rigidbody = link->collider->attachedRigidbody();
    // With a body the hit reports the body's transform, which may belong to an ancestor of the
    // collider's object.
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : link->collider->transform();
    hit.point = PhysicsDetail::FromBt(from.lerp(to, fraction));
    hit.normal = PhysicsDetail::FromBt(normal.normalized());
    // The fraction runs from 0 to 1 along the ray, so 0.2 on a 50 metre ray is a distance of 10.
    hit.distance = static_cast<float>((to - from).length() * fraction);
    return hit;
}

/// Collects every accepted collider a ray meets, with its hit.
struct RayCollector : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    int32_t mask;
    QueryTriggerInteraction triggers;
    bool closestOnly;
    std::vector<RaycastHit> hits;
    RayCollector(const btVector3& f, const btVector3& t, int32_t m, QueryTriggerInteraction q, bool closest)
        : from(f), to(t), mask(m), triggers(q), closestOnly(closest) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        auto* rec = static_cast<PhysicsDetail::ObjectRecord*>(r.m_collisionObject->getUserPointer());
        // Returning the current fraction unchanged leaves the ray's reach as it was, so a rejected
        // object does not hide those behind it.
        if (!rec) return m_closestHitFraction;
        // For a compound shape Bullet passes the child's index in m_triangleIndex; without shape
        // info the object counts as having the single member 0.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
        PhysicsDetail::ColliderLink* link = rec->MemberAt(child);
        if (!Accept(link, mask, triggers)) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit hit = MakeHit(link, from, to, r.m_hitFraction, n);
        if (closestOnly) {
            m_collisionObject = r.m_collisionObject;
            // Shortening the fraction makes Bullet skip anything farther away, so a later accepted
            // hit is nearer and may replace the stored one.
            m_closestHitFraction = r.m_hitFraction;
            hits.assign(1, hit);
            return r.m_hitFraction;
        }
        m_collisionObject = r.m_collisionObject;
        hits.push_back(hit);
        // The fraction is left alone here, so farther colliders are still reported.
        return m_closestHitFraction;
    }
};

std::vector<RaycastHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                int32_t mask, QueryTriggerInteraction triggers, bool closest) {
    PhysicsDetail::WorldImpl* w = CurrentWorld();
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (!w || dir.sqrMagnitude() == 0 || !(maxDistance > 0)) return {};
    w->Sync();
    // The ray test finds candidates by their bounding boxes, so these must match the synced poses
    // before rayTest runs.
    w->world().updateAabbs();
    // Caps the default 1e30 at 1e6 metres to keep the end point and its squared length in a
    // workable range; nothing beyond that is found.
    const float length = std::min(maxDistance, 1e6f);
    const btVector3 from = PhysicsDetail::ToBt(origin);
    const btVector3 to = PhysicsDetail::ToBt(origin + dir * length);
    RayCollector cb(from, to, mask, triggers, closest);
    w->world().rayTest(from, to, cb);
    // Bullet reports hits in no distance order; the stable sort keeps equal distances in the order
    // they were reported.
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return cb.hits;
}

}  // namespace

namespace PhysicsDetail {

bool LayerBitsCollide(int layer1, int layer2) {
    // Layers outside the matrix count as colliding, where the public LayersCollide throws before
    // it gets here.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return true;
    return (S().collide[layer1] >> layer2) & 1u;
}

// One lookup is enough because IgnoreCollision records the pair under both ids.
bool PairIgnored(ObjectId a, ObjectId b) {
    const auto& ignored = S().ignored;
    if (ignored.empty()) return false;
    auto it = ignored.find(Key(a));
    return it != ignored.end() && it->second.count(Key(b)) != 0;
}

// Lets a holder of a list from IgnoredPartners notice that it may be outdated. Code that changes
// the ignored pairs must raise it; layer changes do not, as they are not part of those lists.
uint64_t gIgnoreVersion = 1;

void IgnoredPartners(ObjectId id, std::vector<uint64_t>& out) {
    out.clear();
    auto it = S().ignored.find(Key(id));
    // Copied from a std::set, so the keys come out in ascending order without duplicates.
    if (it != S().ignored.end()) out.assign(it->second.begin(), it->second.end());
}

uint64_t IgnoreKey(ObjectId id) {
    return Key(id);
}

// Removes the id from its partners' sets as well as its own entry. If A ignores B and C,
// forgetting A also empties the entries of B and C, so the map ends up empty and PairIgnored can
// return early again.
void ForgetCollider(ObjectId id) {
    auto& ignored = S().ignored;
    auto it = ignored.find(Key(id));
    if (it == ignored.end()) return;  // nothing changes, so the colliders' cached lists still hold
    ++PhysicsDetail::gIgnoreVersion;
    for (uint64_t other : it->second) {
        auto o = ignored.find(other);
        if (o == ignored.end()) continue;
        o->second.erase(Key(id));
        if (o->second.empty()) ignored.erase(o);
    }
    ignored.erase(Key(id));
}

}  // namespace PhysicsDetail

Vector3 Physics::gravity() {
    return S().gravity;
}
void Physics::SetGravity(const Vector3& g) {
    S().gravity = g;
}

int Physics::defaultSolverIterations() {
    return S().iterations;
}
void Physics::SetDefaultSolverIterations(int count) {
    // Zero and negative counts become 1.
    S().iterations = std::max(1, count);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) return;
    auto& ignored = S().ignored;
    ++PhysicsDetail::gIgnoreVersion;
    const uint64_t ka = Key(a->Id()), kb = Key(b->Id());
    if (ignore) {
        ignored[ka].insert(kb);
        ignored[kb].insert(ka);
    } else {
        // Undoes both directions, and dropping emptied sets keeps the map free of leftover
        // entries.
        for (auto [x, y] : {std::pair{ka, kb}, std::pair{kb, ka}}) {
            auto it = ignored.find(x);
            if (it == ignored.end()) continue;
            it->second.erase(y);
            if (it->second.empty()) ignored.erase(it);
        }
    }
    if (PhysicsDetail::WorldImpl* w = CurrentWorld()) w->FilterChanged(a, b);
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    return a && b && PhysicsDetail::PairIgnored(a->Id(), b->Id());
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    uint32_t* m = S().collide;
    if (ignore) {
        // Both rows are updated to keep the matrix symmetric: for layers 3 and 5, row 3 loses bit
        // 5 and row 5 loses bit 3.
        m[layer1] &= ~(1u << layer2);
        m[layer2] &= ~(1u << layer1);
    } else {
        m[layer1] |= 1u << layer2;
        m[layer2] |= 1u << layer1;
    }
    if (PhysicsDetail::WorldImpl* w = CurrentWorld()) w->LayerMatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !LayersCollide(layer1, layer2);
}

bool Physics::LayersCollide(int layer1, int layer2) {
    CheckLayer(layer1, "layer1");
    CheckLayer(layer2, "layer2");
    return PhysicsDetail::LayerBitsCollide(layer1, layer2);
}

void Physics::ResetSettings() {
    // Puts the solver iteration count back to 10 as well, since the whole object is replaced.
    S() = Settings{};
    ++PhysicsDetail::gIgnoreVersion;
    if (PhysicsDetail::WorldImpl* w = CurrentWorld()) w->LayerMatrixChanged();
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsDetail::WorldImpl* w = CurrentWorld();
    if (!w || !(radius >= 0)) return {};
    w->Sync();
    w->world().updateAabbs();
    // A radius of 0 is accepted as a point query and given a tiny size so that Bullet has a real
    // sphere to test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), PhysicsDetail::ToBt(center)));

    struct Collector : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::set<PhysicsDetail::ColliderLink*> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // A positive distance is a gap between the shapes, so only touching or overlapping
            // ones count.
            if (cp.getDistance() > 0) return 0;
            // Bullet may pass the probe on either side, and the child index must come from the
            // other object.
            const bool first = w0->getCollisionObject() == probe;
            const btCollisionObject* other = first ? w1->getCollisionObject() : w0->getCollisionObject();
            auto* rec = static_cast<PhysicsDetail::ObjectRecord*>(other->getUserPointer());
            if (!rec) return 0;
            if (PhysicsDetail::ColliderLink* link = rec->MemberAt(first ? index1 : index0))
                found.insert(link);
            return 0;
        }
    } collector;
    collector.probe = &probe;
    w->world().contactTest(&probe, collector);

    std::vector<PhysicsDetail::ColliderLink*> links;
    for (PhysicsDetail::ColliderLink* l : collector.found)
        if (Accept(l, layerMask, triggers)) links.push_back(l);
    // The set removed repeated contacts but orders links by address, which can differ between
    // runs; sorting by serial gives a repeatable order.
    std::sort(links.begin(), links.end(),
              [](const PhysicsDetail::ColliderLink* a, const PhysicsDetail::ColliderLink* b) {
                  return a->serial < b->serial;
              });
    std::vector<Collider*> out;
    out.reserve(links.size());
    for (PhysicsDetail::ColliderLink* l : links)
        out.push_back(l->collider);
    return out;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                      RaycastHit* hit, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits = CastRay(origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty()) return false;
    // The caller's hit is written only on success and keeps its old contents on a miss.
    if (hit) *hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

}  // namespace Engine

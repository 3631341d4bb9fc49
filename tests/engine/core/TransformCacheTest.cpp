// The cached world values of transforms (matrix, rotation, inverse) after changes above them: each case reads
// every cache of a grandchild, changes something up the chain, and compares the grandchild's values to the
// ones worked out from the local poses without any cache, to the bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

/// A grandparent, a parent and a grandchild, each with a pose that makes every matrix entry non-trivial.
struct Chain {
    Transform* grand;
    Transform* parent;
    Transform* child;
};

Chain MakeChain() {
    Transform* g = GameObject::Create("G")->transform();
    Transform* p = GameObject::Create("P", g)->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    g->SetLocalPositionAndRotation({1.5f, -2, 3.25f}, Quaternion::Euler(10, 20, 30));
    g->SetLocalScale({1.1f, 0.9f, 1.3f});
    p->SetLocalPositionAndRotation({0.3f, 0.7f, -0.2f}, Quaternion::Euler(-35, 5, 60));
    c->SetLocalPositionAndRotation({0.05f, -0.4f, 0.9f}, Quaternion::Euler(80, -10, 15));
    return {g, p, c};
}

/// The world matrix worked out from the local poses alone, without any cache.
Matrix4x4 UncachedMatrix(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? UncachedMatrix(t->parent()) * local : local;
}

/// The world rotation worked out from the local rotations alone.
Quaternion UncachedRotation(const Transform* t) {
    return t->parent() ? (UncachedRotation(t->parent()) * t->localRotation()).normalized()
                       : t->localRotation();
}

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) {
    return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

bool SameBits(const Quaternion& a, const Quaternion& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

/// Reads every cached world value so that a later change must invalidate them.
void ReadAll(const Transform* t) {
    (void)t->localToWorldMatrix();
    (void)t->rotation();
    (void)t->worldToLocalMatrix();
}

class TransformCacheTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(TransformCacheTest, AChangeAnywhereUpTheChainReachesTheGrandchildsCaches) {
    struct Case {
        std::string name;
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"grandparent position",
         [](Chain& k) {
             k.grand->SetPosition({-4, 2.5f, 0.125f});
         }},
        {"grandparent rotation", [](Chain& k) { k.grand->SetRotation(Quaternion::Euler(0, 91, -12)); }},
        {"grandparent scale",
         [](Chain& k) {
             k.grand->SetLocalScale({2, 0.5f, 1});
         }},
        {"grandparent pose at once",
         [](Chain& k) {
             k.grand->SetPositionAndRotation({3, 3, 3}, Quaternion::Euler(45, 0, 45));
         }},
        {"grandparent rotated in place",
         [](Chain& k) {
             k.grand->Rotate({0, 0, 1}, 33, Space::World);
         }},
        {"parent local pose",
         [](Chain& k) {
             k.parent->SetLocalPositionAndRotation({1, 0, 0}, Quaternion::Euler(5, 6, 7));
         }},
        {"parent translated",
         [](Chain& k) {
             k.parent->Translate({0, 1, 0}, Space::Self);
         }},
        {"grandparent given its own parent",
         [](Chain& k) {
             Transform* top = GameObject::Create("Top")->transform();
             top->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(0, 0, 90));
             k.grand->SetParent(top, false);
         }},
    };
    for (const Case& c : cases) {
        Chain chain = MakeChain();
        ReadAll(chain.child);
        ReadAll(chain.parent);
        c.change(chain);
        for (const Transform* t : {chain.parent, chain.child}) {
            EXPECT_TRUE(SameBits(t->localToWorldMatrix(), UncachedMatrix(t))) << c.name;
            EXPECT_TRUE(SameBits(t->rotation(), UncachedRotation(t))) << c.name;
            EXPECT_TRUE(SameBits(t->worldToLocalMatrix(), UncachedMatrix(t).inverse())) << c.name;
        }
        DestroyImmediate(chain.grand->root()->gameObject());
    }
}

/// One way of changing a transform's own pose, by name.
struct PoseChange {
    std::string name;
    std::function<void(Transform*)> change;
};

/// Every way of setting a transform's own pose, each valid on a root as on a child.
std::vector<PoseChange> OwnPoseChanges() {
    return {
        {"local rotation", [](Transform* t) { t->SetLocalRotation(Quaternion::Euler(12, -70, 33)); }},
        {"world rotation", [](Transform* t) { t->SetRotation(Quaternion::Euler(-5, 140, 8)); }},
        {"local Euler angles",
         [](Transform* t) {
             t->SetLocalEulerAngles({0, 45, 90});
         }},
        {"world Euler angles",
         [](Transform* t) {
             t->SetEulerAngles({30, 0, -60});
         }},
        {"local scale",
         [](Transform* t) {
             t->SetLocalScale({0.5f, 2, 1.25f});
         }},
        {"world pose at once",
         [](Transform* t) {
             t->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(80, 10, 0));
         }},
        {"local pose at once",
         [](Transform* t) {
             t->SetLocalPositionAndRotation({-1, 0, 2}, Quaternion::Euler(0, -33, 21));
         }},
        {"turned about itself",
         [](Transform* t) {
             t->Rotate({15, 25, 35}, Space::Self);
         }},
        {"turned about the world",
         [](Transform* t) {
             t->Rotate({0, 1, 0}, 50, Space::World);
         }},
        {"looking at a point",
         [](Transform* t) {
             t->LookAt({10, -3, 7});
         }},
        {"re-parented keeping its world pose",
         [](Transform* t) {
             Transform* other = GameObject::Create("Other")->transform();
             other->SetPositionAndRotation({2, 0, 1}, Quaternion::Euler(0, 0, 40));
             other->SetLocalScale({1, 3, 0.5f});
             t->SetParent(other, true);
         }},
        {"re-parented keeping its local pose",
         [](Transform* t) { t->SetParent(t->parent() ? t->parent()->parent() : nullptr, false); }},
    };
}

TEST_F(TransformCacheTest, ATransformsOwnPoseChangesReachItsKeptLocalRotationAndScale) {
    // The local rotation-and-scale block is kept apart from the world values and survives changes above
    // and moves of the position; every way of setting the rotation or scale must drop it. Each change runs
    // on the grandchild (which has parents) and on the grandparent (a root, whose matrix is its local one).
    for (const PoseChange& c : OwnPoseChanges()) {
        for (const bool root : {false, true}) {
            Chain chain = MakeChain();
            Transform* t = root ? chain.grand : chain.child;
            (void)t->localToWorldMatrix();  // fills the block from the first pose
            t->SetLocalPosition({0.5f, 0.25f, -0.75f});
            chain.grand->SetPosition({-1, 4, 2});
            (void)t->localToWorldMatrix();  // a position and a move above keep the block
            c.change(t);
            EXPECT_TRUE(SameBits(t->localToWorldMatrix(), UncachedMatrix(t)))
                << c.name << (root ? " (root)" : "");
            EXPECT_TRUE(SameBits(chain.child->localToWorldMatrix(), UncachedMatrix(chain.child))) << c.name;
            DestroyImmediate(chain.grand->root()->gameObject());
        }
    }
}

TEST_F(TransformCacheTest, EachCacheFillsOnItsOwnAndStillSeesLaterChanges) {
    // The rotation is read before the matrix ever was, then the matrix after a move: neither may serve a
    // value of the other's time.
    Chain chain = MakeChain();
    const Quaternion before = chain.child->rotation();
    chain.grand->SetRotation(Quaternion::Euler(0, 180, 0));
    const Vector3 moved = chain.child->position();
    EXPECT_FALSE(SameBits(chain.child->rotation(), before));
    EXPECT_TRUE(SameBits(chain.child->rotation(), UncachedRotation(chain.child)));
    const Matrix4x4 m = UncachedMatrix(chain.child);
    EXPECT_EQ(moved, (Vector3{m.m[3][0], m.m[3][1], m.m[3][2]}));
    // The inverse follows the matrix: a point taken to world and back comes home.
    chain.parent->SetLocalScale({3, 3, 3});
    const Vector3 local{0.25f, 0.5f, -1};
    const Vector3 back = chain.child->InverseTransformPoint(chain.child->TransformPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-4f);
    EXPECT_NEAR(back.y, local.y, 1e-4f);
    EXPECT_NEAR(back.z, local.z, 1e-4f);
}

/// A transform with a change hook, which must hear of every change above it as plain ones would.
class HookedTransform : public Transform {
public:
    int changes = 0;

protected:
    void OnTransformChanged() override { ++changes; }
};

TEST_F(TransformCacheTest, RepeatedChangesAboveUnreadTransformsStillReachEveryReader) {
    Chain chain = MakeChain();
    // Moved twice with nothing read in between, then read: the second move is not lost.
    chain.grand->SetPosition({1, 1, 1});
    chain.parent->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    chain.grand->SetPosition({2, 2, 2});
    EXPECT_TRUE(SameBits(chain.child->localToWorldMatrix(), UncachedMatrix(chain.child)));
    // A version read between two moves sees each of them.
    uint64_t v = chain.child->version();
    chain.grand->SetPosition({3, 3, 3});
    EXPECT_NE(chain.child->version(), v);
    v = chain.child->version();
    chain.grand->SetPosition({4, 4, 4});
    EXPECT_NE(chain.child->version(), v);
    // So does one read in the middle of a run of unread moves.
    chain.grand->SetPosition({5, 5, 5});
    v = chain.child->version();
    chain.parent->SetLocalPosition({0, 1, 0});
    chain.grand->SetPosition({6, 6, 6});
    EXPECT_NE(chain.child->version(), v);
}

TEST_F(TransformCacheTest, OwnChangesOfTransformsAChangeAboveLeftUnreadAreAllSeen) {
    // Limbs are written parents first: the parent's change marks the child, and the child's own change
    // follows with nothing read in between. Each way of changing the child must still land in its caches,
    // and the watch raised by the first change must not be queued twice.
    for (const auto& [name, change] : OwnPoseChanges()) {
        Chain chain = MakeChain();
        Transform* leaf = GameObject::Create("Leaf", chain.child)->transform();
        ReadAll(leaf);
        std::vector<TransformWatch*> queue;
        TransformWatch watch;
        watch.SetQueue(&queue);
        watch.Watch(chain.child);
        const uint64_t childBefore = chain.child->version(), leafBefore = leaf->version();
        chain.parent->SetPosition({0.5f, -1, 2});
        change(chain.child);
        leaf->SetLocalRotation(Quaternion::Euler(0, 15, 0));
        EXPECT_TRUE(SameBits(chain.child->localToWorldMatrix(), UncachedMatrix(chain.child))) << name;
        EXPECT_TRUE(SameBits(chain.child->rotation(), UncachedRotation(chain.child))) << name;
        EXPECT_TRUE(SameBits(leaf->localToWorldMatrix(), UncachedMatrix(leaf))) << name;
        EXPECT_TRUE(SameBits(leaf->worldToLocalMatrix(), UncachedMatrix(leaf).inverse())) << name;
        EXPECT_NE(chain.child->version(), childBefore) << name;
        EXPECT_NE(leaf->version(), leafBefore) << name;
        EXPECT_TRUE(watch.changed()) << name;
        EXPECT_EQ(queue.size(), 1u) << name;
        // Once read, even by a version alone, the next own change is news again.
        chain.parent->SetPosition({0, 0, 0});
        watch.Watch(chain.child);
        const uint64_t read = chain.child->version();
        chain.child->SetLocalPosition({9, 9, 9});
        EXPECT_NE(chain.child->version(), read) << name;
        EXPECT_TRUE(watch.changed()) << name;
        EXPECT_TRUE(SameBits(leaf->localToWorldMatrix(), UncachedMatrix(leaf))) << name;
        watch.Watch(nullptr);
        // A re-parenting change may have taken the child to another root.
        if (Transform* away = chain.child->root(); away != chain.grand) DestroyImmediate(away->gameObject());
        DestroyImmediate(chain.grand->gameObject());
    }
}

TEST_F(TransformCacheTest, EachKindOfReadBetweenTwoChangesAboveSeesTheSecond) {
    const std::vector<std::pair<std::string, std::function<bool(const Transform*)>>> reads = {
        {"matrix", [](const Transform* t) { return SameBits(t->localToWorldMatrix(), UncachedMatrix(t)); }},
        {"rotation", [](const Transform* t) { return SameBits(t->rotation(), UncachedRotation(t)); }},
        {"inverse",
         [](const Transform* t) { return SameBits(t->worldToLocalMatrix(), UncachedMatrix(t).inverse()); }},
    };
    for (const auto& [name, fresh] : reads) {
        Chain chain = MakeChain();
        chain.grand->SetPosition({1, 1, 1});
        EXPECT_TRUE(fresh(chain.child)) << name;
        chain.grand->SetRotation(Quaternion::Euler(0, 60, 0));
        EXPECT_TRUE(fresh(chain.child)) << name;
        DestroyImmediate(chain.grand->gameObject());
    }
}

TEST_F(TransformCacheTest, ATransformAddedUnderUnreadOnesHearsOfTheNextChangeAbove) {
    Chain chain = MakeChain();
    chain.grand->SetPosition({1, 0, 0});  // nothing below is read from here on
    // A plain newcomer: its version was read, so the next move must change it.
    Transform* plain = GameObject::Create("Plain", chain.child)->transform();
    const uint64_t v = plain->version();
    chain.grand->SetPosition({2, 0, 0});
    EXPECT_NE(plain->version(), v);
    // A plain transform replaced by one with a hook while everything above is unread: every change above
    // reaches it.
    GameObject* hooked = GameObject::Create("Hooked", chain.child);
    chain.grand->SetPosition({3, 0, 0});
    auto* h = hooked->AddComponent<HookedTransform>();
    GameObject::Create("Leaf", h);
    chain.grand->SetPosition({4, 0, 0});
    const int before = h->changes;
    chain.grand->SetPosition({5, 0, 0});
    chain.parent->SetLocalPosition({0, 0, 1});
    chain.grand->SetPosition({6, 0, 0});
    EXPECT_EQ(h->changes, before + 3);
    EXPECT_TRUE(SameBits(h->localToWorldMatrix(), UncachedMatrix(h)));
    // One with a hook brought over from elsewhere, likewise.
    Chain other = MakeChain();
    auto* moved = GameObject::Create("Elsewhere")->AddComponent<HookedTransform>();
    other.grand->SetPosition({7, 0, 0});
    moved->SetParent(other.child, false);
    const int settled = moved->changes;
    other.grand->SetPosition({8, 0, 0});
    EXPECT_EQ(moved->changes, settled + 1);
}

}  // namespace

// Watches on transforms: a cache that rests on a transform trusts the watch instead of the transform's
// version, so the watch must be raised by every change that moves the version (its own pose, anything above
// it, a re-parenting, even while the chain is marked as unread) and by the transform being freed, and
// watches and transforms may go in either order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

/// A plain chain G > P > C, with the grandchild's world values read so no marks are left on it.
struct Chain {
    Transform* grand;
    Transform* parent;
    Transform* child;
};

Chain MakeChain() {
    Transform* g = GameObject::Create("G")->transform();
    Transform* p = GameObject::Create("P", g)->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    g->SetLocalPosition({1, 2, 3});
    (void)c->position();
    return {g, p, c};
}

TEST(TransformWatchTest, EveryChangeThatMovesTheVersionRaisesTheWatch) {
    struct Case {
        std::string name;
        std::function<void(Chain&)> before;  // done before the watch starts (may leave marks)
        std::function<void(Chain&)> change;
    };
    const std::vector<Case> cases = {
        {"its own position", nullptr,
         [](Chain& c) {
             c.child->SetLocalPosition({0, 1, 0});
         }},
        {"its own rotation", nullptr,
         [](Chain& c) { c.child->SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"its own scale", nullptr,
         [](Chain& c) {
             c.child->SetLocalScale({2, 2, 2});
         }},
        {"the parent moves", nullptr,
         [](Chain& c) {
             c.parent->SetPosition({4, 0, 0});
         }},
        {"the grandparent turns", nullptr,
         [](Chain& c) { c.grand->SetRotation(Quaternion::Euler(10, 0, 0)); }},
        // The chain was changed from the top and left unread: its marks would stop the next change above.
        {"a change above after an unread one",
         [](Chain& c) {
             c.grand->SetLocalPosition({5, 5, 5});
         },
         [](Chain& c) {
             c.grand->SetLocalPosition({6, 6, 6});
         }},
        {"the parent moves twice, unread", nullptr,
         [](Chain& c) {
             c.parent->SetLocalPosition({1, 0, 0});
             c.parent->SetLocalPosition({2, 0, 0});
         }},
        {"re-parented", nullptr, [](Chain& c) { c.child->SetParent(c.grand, true); }},
        {"its object destroyed", nullptr, [](Chain& c) { DestroyImmediate(c.child->gameObject()); }},
        {"an ancestor destroyed", nullptr, [](Chain& c) { DestroyImmediate(c.grand->gameObject()); }},
    };
    for (const Case& k : cases) {
        World world;
        Chain chain = MakeChain();
        if (k.before) k.before(chain);
        TransformWatch watch;
        watch.Watch(chain.child);
        EXPECT_FALSE(watch.changed()) << k.name;
        k.change(chain);
        EXPECT_TRUE(watch.changed()) << k.name;
        // Watching again lowers the flag and hears the next change too.
        if (Object::IsAlive(chain.child->Id())) {
            watch.Watch(chain.child);
            EXPECT_FALSE(watch.changed()) << k.name;
            chain.grand->SetLocalPosition({-1, -1, -1});
            EXPECT_TRUE(watch.changed()) << k.name << ": again";
        }
    }
}

TEST(TransformWatchTest, AWatchHoldsWhileNothingChangesAndCanMoveOrGoFirst) {
    World world;
    Chain chain = MakeChain();
    TransformWatch a, b;
    a.Watch(chain.child);
    b.Watch(chain.child);
    // Reading it, changing a sibling or an unrelated transform leaves the watches down.
    (void)chain.child->position();
    (void)chain.child->rotation();
    GameObject::Create("Sibling", chain.parent->transform())->transform()->SetLocalPosition({1, 1, 1});
    GameObject::Create("Elsewhere")->transform()->SetLocalPosition({3, 3, 3});
    EXPECT_FALSE(a.changed());
    EXPECT_FALSE(b.changed());
    // A watch moved to another transform hears that one only.
    b.Watch(chain.parent);
    chain.child->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(a.changed());
    EXPECT_FALSE(b.changed());
    // Watches that go first leave the transform to change (and go) without them.
    {
        auto gone = std::make_unique<TransformWatch>();
        gone->Watch(chain.child);
        TransformWatch also;
        also.Watch(chain.child);
        gone.reset();
        chain.child->SetLocalPosition({0, 0, 2});
        EXPECT_TRUE(also.changed());
    }
    a.Watch(chain.child);
    chain.child->SetLocalPosition({0, 0, 3});
    EXPECT_TRUE(a.changed());
    // Watching nothing reads as changed.
    a.Watch(nullptr);
    EXPECT_TRUE(a.changed());
    DestroyImmediate(chain.grand->gameObject());
    EXPECT_TRUE(b.changed());
}

}  // namespace

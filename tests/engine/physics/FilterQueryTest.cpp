// Who meets whom: ignored collider pairs, the layer matrix and layer masks; and the scene queries that
// explosions, projectiles and aiming use.
#include <algorithm>

#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// Puts bodies and colliders into a physics world and checks which pairs may touch and which
// colliders a query may report. The collision tests set a filter, step the world and read heights:
// a ball that is held ends near its radius of 0.25, one that is let through ends well below zero.
// The query tests compare what sphere overlaps and rays return with a layout worked out by hand.
// Filters are set through static Physics calls, while the world is the fixture's own object, which
// the last test destroys and builds again.
class FilterQueryTest : public PhysicsFixture {};

TEST_F(FilterQueryTest, IgnoredPairPassesThroughWhileOthersStillCollide) {
    GameObject* floor = Floor();
    Rigidbody* ghost = Ball({0, 1, 0}, 1, 0.25f, "Ghost");
    Rigidbody* solid = Ball({2, 1, 0}, 1, 0.25f, "Solid");
    Physics::IgnoreCollision(ghost->GetComponent<SphereCollider>(), floor->GetComponent<BoxCollider>());
    // Asked with the two colliders swapped: an ignored pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floor->GetComponent<BoxCollider>(),
                                            ghost->GetComponent<SphereCollider>()));
    // Sixty steps of 0.02 s make 1.2 s, in which free fall covers about 7 m, so a ghost that
    // misses the floor is far below -1.
    Step(60);
    EXPECT_LT(ghost->position().y, -1.0f);
    EXPECT_NEAR(solid->position().y, 0.25f, 0.02f);
    // Collision restored while the pair overlaps: it is pushed out again.
    ghost->SetPosition({0, 0.2f, 0});
    // The ghost still has its fall speed of nearly 12 m/s, which would carry it about 0.24 m
    // deeper in one step. Zeroing it leaves just the overlap of 0.05 to resolve.
    ghost->SetVelocity(Vector3::zero());
    Physics::IgnoreCollision(ghost->GetComponent<SphereCollider>(), floor->GetComponent<BoxCollider>(),
                             false);
    Step(60);
    EXPECT_NEAR(ghost->position().y, 0.25f, 0.03f);
}

TEST_F(FilterQueryTest, IgnoringAPairThatAlreadyTouchesSeparatesThem) {
    GameObject* floor = Floor();
    Rigidbody* ball = Ball({0, 0.25f, 0});
    Recorder* log = ball->gameObject()->AddComponent<Recorder>();
    Step(20);
    ASSERT_EQ(log->Count("Enter"), 1);
    Physics::IgnoreCollision(ball->GetComponent<SphereCollider>(), floor->GetComponent<BoxCollider>());
    Step(30);
    // Ignoring the pair must end the running contact with one exit message, as if the two had
    // moved apart.
    EXPECT_EQ(log->Count("Exit"), 1);
    EXPECT_LT(ball->position().y, -0.5f);
}

TEST_F(FilterQueryTest, LayerMatrixDecidesWhichLayersMeetAndLayerChangesApplyWhileRunning) {
    GameObject* floor = Floor();
    floor->SetLayer(8);
    Rigidbody* onTen = Ball({0, 1, 0}, 1, 0.25f, "Ten");
    onTen->gameObject()->SetLayer(10);
    Rigidbody* onNine = Ball({2, 1, 0}, 1, 0.25f, "Nine");
    onNine->gameObject()->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 10);
    // The matrix is symmetric: set as (8, 10), read as (10, 8).
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Step(60);
    EXPECT_LT(onTen->position().y, -1.0f);
    EXPECT_NEAR(onNine->position().y, 0.25f, 0.02f);
    // Moving the resting ball to the ignored layer drops it through.
    onNine->gameObject()->SetLayer(10);
    // The ball is already in contact, so the filter has to be applied again to existing pairs and
    // not just to new ones.
    Step(60);
    EXPECT_LT(onNine->position().y, -1.0f);
    // A static collider moved to a layer the resting ball's layer ignores lets it through as well.
    Rigidbody* onSeven = Ball({4, 1, 0}, 1, 0.25f, "Seven");
    onSeven->gameObject()->SetLayer(7);
    Physics::IgnoreLayerCollision(7, 11);
    Step(60);
    // The floor is still on layer 8 here, so ignoring 7 with 11 must change nothing until the
    // floor itself moves.
    ASSERT_NEAR(onSeven->position().y, 0.25f, 0.02f);
    floor->SetLayer(11);
    Step(60);
    EXPECT_LT(onSeven->position().y, -1.0f);
    // Valid layers are 0 to 31. The setter is tried just above that range and the getter just
    // below it.
    EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), std::out_of_range);
    EXPECT_THROW(Physics::GetIgnoreLayerCollision(0, -1), std::out_of_range);
}

TEST_F(FilterQueryTest, SelfIgnoredBodyPartsOverlapWithoutPushing) {
    // Every pair of a body's colliders ignored, as a ragdoll does with its own limbs.
    Rigidbody* a = Box({0, 0, 0}, {1, 1, 1}, 1, "A");
    Rigidbody* b = Box({0.5f, 0, 0}, {1, 1, 1}, 1, "B");
    Physics::SetGravity(Vector3::zero());
    Physics::IgnoreCollision(a->GetComponent<BoxCollider>(), b->GetComponent<BoxCollider>());
    Step(10);
    // The unit boxes overlap by half their width, so any push from the solver would show as speed.
    // With gravity off, exact zero is the right comparison.
    EXPECT_EQ(a->velocity(), Vector3::zero());
    EXPECT_EQ(b->velocity(), Vector3::zero());
}

TEST_F(FilterQueryTest, OverlapSphereReturnsExactlyTheCollidersInReachOnMaskedLayers) {
    Physics::SetGravity(Vector3::zero());
    Floor(-5);
    std::vector<Collider*> inside, outside;
    // Spheres of radius 0.25 whose surfaces sit just inside or just outside a radius-2 query.
    for (int i = 0; i < 8; ++i) {
        const float angle = i * 0.785f;
        const Vector3 dir{std::cos(angle), std::sin(angle), 0};
        // The nearest point lies at 2.2 - 0.25 = 1.95, inside the radius of 2.
        inside.push_back(Ball(dir * 2.2f, 1, 0.25f, "In")->GetComponent<Collider>());
        outside.push_back(Ball(dir * 2.3f + Vector3{0, 0, 10}, 1, 0.25f, "Out")->GetComponent<Collider>());
        // Here the nearest point is at 2.3 - 0.25 = 2.05, just out of reach. A test on slightly
        // enlarged bounds alone could let it in.
        outside.push_back(Ball(dir * 2.3f, 1, 0.25f, "Edge")->GetComponent<Collider>());
    }
    // A static box whose face is in reach, a trigger, and a body on another layer.
    GameObject* wall = GameObject::Create("Wall");
    // Half the box depth is 0.5, so the near face is at z = -1.9 although the centre is out of
    // reach.
    wall->transform()->SetPosition({0, 0, -2.4f});
    wall->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    GameObject* zone = GameObject::Create("Zone");
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.5f);
    Rigidbody* masked = Ball({0, 0.5f, 0}, 1, 0.25f, "Masked");
    masked->gameObject()->SetLayer(5);

    // No step has run since these objects were made, so the query must see new colliders without
    // one. The mask is every bit but 5, which drops the masked ball.
    std::vector<Collider*> hits = Physics::OverlapSphere({0, 0, 0}, 2.0f, ~(1 << 5));
    std::vector<Collider*> expected = inside;
    expected.push_back(wall->GetComponent<BoxCollider>());
    expected.push_back(trigger);
    auto sorted = [](std::vector<Collider*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Sorting both lists by address compares them as sets, and a collider reported twice would
    // still fail.
    EXPECT_EQ(sorted(hits), sorted(expected));
    // Ranks each hit by its place in expected, which was filled in creation order.
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [&](Collider* x, Collider* y) {
        return std::find(expected.begin(), expected.end(), x) <
               std::find(expected.begin(), expected.end(), y);
    })) << "colliders come in the order they joined the world";
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.0f, 1 << 5),
              std::vector<Collider*>{masked->GetComponent<Collider>()});
    auto noTriggers = Physics::OverlapSphere({0, 0, 0}, 2.0f, ~(1 << 5), QueryTriggerInteraction::Ignore);
    EXPECT_EQ(std::count(noTriggers.begin(), noTriggers.end(), trigger), 0);
    // Exactly one collider fewer: the trigger goes and the solid ones stay.
    EXPECT_EQ(noTriggers.size(), expected.size() - 1);
}

TEST_F(FilterQueryTest, OverlapSphereSeesABodyMovedThisFrameAndChildCollidersOfCompounds) {
    Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = Ball({10, 0, 0});
    GameObject* child = GameObject::Create("Hand", rb->transform());
    child->transform()->SetLocalPosition({0, 3, 0});
    auto* hand = child->AddComponent<SphereCollider>();
    hand->SetRadius(0.2f);
    Step();
    rb->transform()->SetPosition({0, -3, 0});  // the hand is now at the origin
    // No step runs between the move and the query, so a pose remembered from the last step would
    // miss the hand. The ball's own collider is 3 away and must not appear.
    std::vector<Collider*> hits = Physics::OverlapSphere({0, 0, 0}, 0.5f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], hand);
    EXPECT_EQ(hits[0]->attachedRigidbody(), rb);
}

TEST_F(FilterQueryTest, RaycastFindsTheNearestColliderOnTheMaskWithinDistance) {
    Floor();
    Rigidbody* near = Box({0, 0.5f, 3}, {1, 1, 1}, 1, "Near");
    Rigidbody* far = Box({0, 0.5f, 6}, {1, 1, 1}, 1, "Far");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider, near->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, near);
    // The near box is centred at z = 3 with half depth 0.5, so its face is 2.5 from the ray's
    // start.
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-3f);
    near->gameObject()->SetLayer(3);
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100, ~(1 << 3), &hit));
    EXPECT_EQ(hit.collider, far->GetComponent<Collider>());
    // A length of 2 ends before the nearest face at 2.5.
    EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 2.0f));
    // The ray runs level at 0.5 above the floor, so the two boxes are the only hits, and they come
    // nearest first.
    auto all = Physics::RaycastAll({0, 0.5f, -1}, {0, 0, 1}, 100, Physics::AllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_LT(all[0].distance, all[1].distance);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, &hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    // The floor has a collider but no body, so a hit on it must clear the body left in hit by the
    // earlier ray.
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(FilterQueryTest, QueriesWithoutAWorldFindNothing) {
    // The loop was given a plain pointer to the world, so it must let go of it before the world is
    // destroyed.
    loop.RemoveSystem(physics.get());
    physics.reset();
    Ball({0, 0, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
    // A world made afterwards picks up the bodies that already exist.
    physics = std::make_unique<PhysicsWorld>();
    loop.AddSystem(physics.get());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 5).size(), 1u);
}

}  // namespace
}  // namespace PhysicsTest

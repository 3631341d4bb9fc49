// Collider shapes at rest on a floor, surface materials, and bodies or anchors changed while running.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class ShapeTest : public PhysicsFixture {};

struct RestCase {
    // Names both the object and the test instance, so it must be unique and hold just letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    float restingHeight;  // of the object's origin above the floor
    // Adds the collider and, if the case needs special settings, its own Rigidbody. Being a plain
    // function pointer, it accepts only lambdas without captures.
    void (*build)(GameObject*);
};

class RestingShapeTest : public ShapeTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingShapeTest, ShapeComesToRestAtItsExtent) {
    Floor();
    GameObject* go = GameObject::Create(GetParam().name);
    go->transform()->SetPosition({0, 1.5f, 0});
    GetParam().build(go);
    // Reuses the body a builder has already made, as CapsuleY does, so its constraints stay in
    // force.
    Rigidbody* rb =
        go->GetComponent<Rigidbody>() ? go->GetComponent<Rigidbody>() : go->AddComponent<Rigidbody>();
    Step(150);
    EXPECT_NEAR(go->transform()->position().y, GetParam().restingHeight, 0.02f);
    // Rules out a shape that merely passes through the right height at the last step.
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RestingShapeTest,
    ::testing::Values(RestCase{"Box", 0.2f,
                               [](GameObject* g) {
                                   g->AddComponent<BoxCollider>()->SetSize({1, 0.4f, 1});
                               }},
                      RestCase{"Sphere", 0.3f,
                               [](GameObject* g) { g->AddComponent<SphereCollider>()->SetRadius(0.3f); }},
                      RestCase{"CapsuleY", 0.5f,
                               [](GameObject* g) {
                                   // Standing on its cap is unstable; locked rotation keeps it upright.
                                   auto* c = g->AddComponent<CapsuleCollider>();
                                   c->SetRadius(0.2f);
                                   // The height includes both caps, so the upright capsule rests
                                   // at 1.0 / 2 = 0.5; the radius is not added.
                                   c->SetHeight(1.0f);
                                   g->AddComponent<Rigidbody>()->SetConstraints(
                                       RigidbodyConstraints::FreezeRotation);
                                   g->AddComponent<Rigidbody>();  // a second body on one object is refused
                               }},
                      RestCase{"CapsuleX", 0.2f,
                               [](GameObject* g) {
                                   auto* c = g->AddComponent<CapsuleCollider>();
                                   c->SetRadius(0.2f);
                                   c->SetHeight(1.0f);
                                   // Lays the capsule along X, so it rests on its side at its
                                   // radius, 0.2, instead of half its height.
                                   c->SetDirection(0);
                               }},
                      RestCase{"CapsuleZ", 0.2f,
                               [](GameObject* g) {
                                   auto* c = g->AddComponent<CapsuleCollider>();
                                   c->SetRadius(0.2f);
                                   c->SetHeight(1.0f);
                                   c->SetDirection(2);
                               }},
                      RestCase{"OffsetBox", 0.6f,
                               [](GameObject* g) {
                                   auto* b = g->AddComponent<BoxCollider>();
                                   b->SetSize({1, 0.4f, 1});
                                   // The box centre is 0.4 below the origin and its half height is
                                   // 0.2, so the origin rests at 0.6.
                                   b->SetCenter({0, -0.4f, 0});
                               }},
                      RestCase{"ScaledSphere", 0.6f,
                               [](GameObject* g) {
                                   g->AddComponent<SphereCollider>()->SetRadius(0.3f);
                                   // Set after the collider was added, so the shape must take up a
                                   // later scale: 0.3 * 2 = 0.6.
                                   g->transform()->SetLocalScale({2, 2, 2});
                               }},
                      RestCase{"Hull", 0.25f,
                               [](GameObject* g) {
                                   // The eight corners of a 1 x 0.5 x 1 box, whose hull rests at
                                   // half its height, 0.25.
                                   std::vector<Vector3> pts;
                                   for (float x : {-0.5f, 0.5f})
                                       for (float y : {-0.25f, 0.25f})
                                           for (float z : {-0.5f, 0.5f})
                                               pts.push_back({x, y, z});
                                   g->AddComponent<MeshCollider>()->SetVertices(pts);
                               }}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

TEST_F(ShapeTest, CapsuleDirectionOutOfRangeThrowsNamingTheParameter) {
    auto* c = GameObject::Create("C")->AddComponent<CapsuleCollider>();
    try {
        // The axes are 0, 1 and 2, so 3 is the first value out of range.
        c->SetDirection(3);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "direction");
    }
}

TEST_F(ShapeTest, BouncinessAndFrictionShapeTheResponse) {
    Floor();
    // The centre starts at 2.25, which leaves a 2 m drop once the 0.25 radius is taken off.
    Rigidbody* lively = Ball({0, 2.25f, 0}, 1, 0.25f, "Lively");
    lively->GetComponent<Collider>()->SetMaterial({0.6f, 0.6f, 1.0f});
    // Keeps the default material and falls 3 m to the side, so the two balls never meet.
    Rigidbody* dull = Ball({3, 2.25f, 0}, 1, 0.25f, "Dull");
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Step();
        // Tracking starts with the first upward velocity; otherwise the starting height of 2.25
        // would count as the highest point. The rebound is a quarter of the drop because speed is
        // halved and height goes with its square: 2 * 0.5 * 0.5 = 0.5.
        if (lively->velocity().y > 0) landed = true;
        if (landed) highest = std::max(highest, lively->position().y);
    }
    // Full bounciness against the floor's none averages to a half: a 2 m drop comes back 0.5 m.
    EXPECT_NEAR(highest, 0.25f + 0.5f, 0.08f);
    EXPECT_NEAR(dull->position().y, 0.25f, 0.02f);

    // Sliding boxes: the slippery one goes further.
    Rigidbody* rough = Box({0, 0.2f, 5}, {0.4f, 0.4f, 0.4f}, 1, "Rough");
    // Each box has its own lane in z, clear of the other and of the balls, and starts flush with
    // the floor so that friction acts from the first step.
    Rigidbody* slick = Box({0, 0.2f, 8}, {0.4f, 0.4f, 0.4f}, 1, "Slick");
    slick->GetComponent<Collider>()->SetMaterial({0, 0, 0});
    rough->SetVelocity({3, 0, 0});
    slick->SetVelocity({3, 0, 0});
    Step(100);
    EXPECT_GT(slick->position().x, rough->position().x + 0.5f);
}

TEST_F(ShapeTest, RemovingTheRigidbodyLeavesAStaticColliderBehind) {
    Floor();
    Rigidbody* crate = Box({0, 3, 0}, {1, 1, 1}, 1, "Crate");
    // Lets the crate pick up speed first, so the test also shows that its motion ends with the
    // body.
    Step(10);
    const float y = crate->transform()->position().y;
    crate->gameObject()->RemoveComponentImmediate(crate);
    Step(30);
    // The crate pointer is dead after the removal, so the object is looked up by name.
    EXPECT_FLOAT_EQ(world.Find("Crate")->transform()->position().y, y) << "it no longer falls";
    Rigidbody* ball = Ball({0, 4, 0});
    Step(60);
    // Half the crate, 0.5, plus the ball's radius, 0.25, above the height at which the crate
    // stopped.
    EXPECT_NEAR(ball->position().y, y + 0.5f + 0.25f, 0.03f) << "but it is still there to land on";
}

TEST_F(ShapeTest, ConnectedAnchorSetByHandPullsTheBodiesTogether) {
    // Without gravity the joint alone moves the boxes. The fixture's TearDown restores the
    // setting.
    Physics::SetGravity(Vector3::zero());
    // A hundred times heavier than the guest, so the guest does nearly all the moving.
    Rigidbody* host = Box({0, 0, 0}, {0.2f, 0.2f, 0.2f}, 100, "Host");
    Rigidbody* guest = Box({1, 0, 0}, {0.2f, 0.2f, 0.2f}, 1, "Guest");
    auto* j = guest->gameObject()->AddComponent<ConfigurableJoint>();
    for (int i = 0; i < 3; ++i)
        j->SetMotion(i, ConfigurableJointMotion::Locked);
    // Steps once with the joint not yet connected to the host, so the calls below alter a joint
    // that is already running.
    Step();
    // Turned off before the body and anchor are set, so that the anchor given by hand is the one
    // used.
    j->SetAutoConfigureConnectedAnchor(false);
    j->SetConnectedBody(host);
    j->SetConnectedAnchor(Vector3::zero());
    Step(100);
    // Contact between two 0.2 wide boxes would hold their centres about 0.2 apart, so getting
    // within 0.02 also shows that the joined pair does not collide.
    EXPECT_LT(Vector3::Distance(guest->position(), host->position()), 0.02f);
}

}  // namespace
}  // namespace PhysicsTest

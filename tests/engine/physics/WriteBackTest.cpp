// Poses going back to transforms after each step: a body below another is written after it, whatever
// happened to the hierarchy or to the bodies above since the order was last worked out.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class WriteBackTest : public PhysicsFixture {
protected:
    /// How far the transform is from the pose the simulation has for the body.
    static float Drift(const Rigidbody* rb) {
        return Vector3::Distance(rb->transform()->position(), rb->position());
    }
};

TEST_F(WriteBackTest, BodyMovedUnderAnotherBodyIsWrittenAfterIt) {
    Rigidbody* below = Ball({3, 10, 0}, 1, 0.25f, "Below");  // made first, so it came first in the order
    Rigidbody* above = Ball({0, 10, 0}, 1, 0.25f, "Above");
    below->SetUseGravity(false);
    below->SetVelocity({1, 0, 0});
    Step(5);

    below->transform()->SetParent(above->transform(), true);
    for (int i = 0; i < 20; ++i) {
        Step();
        ASSERT_LT(Drift(above), 1e-4f) << "step " << i;
        ASSERT_LT(Drift(below), 1e-4f) << "step " << i << ": written before the body it now hangs under";
    }
    EXPECT_NEAR(below->velocity().x, 1, 1e-3f) << "it still flies on its own";
}

TEST_F(WriteBackTest, BodyBelowARemovedBodyKeepsItsPose) {
    Rigidbody* top = Ball({0, 10, 0}, 1, 0.25f, "Top");
    GameObject* go = GameObject::Create("Hanging", top->transform());
    go->transform()->SetLocalPosition({1, 0, 0});
    go->AddComponent<SphereCollider>()->SetRadius(0.25f);
    Rigidbody* hanging = go->AddComponent<Rigidbody>();
    Step(5);
    ASSERT_LT(Drift(hanging), 1e-4f);

    // The top is plain scenery now, moved by hand every step; the body below is carried along.
    top->gameObject()->RemoveComponentImmediate(top->gameObject()->GetComponent<SphereCollider>());
    top->gameObject()->RemoveComponentImmediate(top);
    for (int i = 0; i < 20; ++i) {
        go->transform()->parent()->SetPosition({0, 10.0f + 0.1f * i, 0});
        Step();
        ASSERT_LT(Drift(hanging), 1e-4f) << "step " << i;
    }
}

TEST_F(WriteBackTest, ASleepingBodyIsWrittenAgainOnceSomethingWakesIt) {
    // Bodies at rest are passed over by the write-back; each way of waking one must bring it back.
    enum class Wake { Landing, Velocity, Push, Kinematic };
    const std::pair<Wake, const char*> cases[] = {
        {Wake::Landing, "a ball lands on it"},
        {Wake::Velocity, "it is given a velocity"},
        {Wake::Push, "it is pushed"},
        {Wake::Kinematic, "it turns kinematic and is moved"},
    };
    for (const auto& [wake, name] : cases) {
        SCOPED_TRACE(name);
        world.Clear();
        Floor();
        Rigidbody* sleeper = Box({0, 0.5f, 0}, {1, 1, 1}, 1, "Sleeper");
        Rigidbody* other = Box({5, 0.5f, 0}, {1, 1, 1}, 1, "Other");  // stays asleep in its own group
        Step(300);
        ASSERT_TRUE(sleeper->IsSleeping());
        ASSERT_TRUE(other->IsSleeping());
        const Vector3 rest = sleeper->transform()->position();
        switch (wake) {
            case Wake::Landing:
                Ball({0, 3, 0}, 20, 0.3f, "Falling");
                break;
            case Wake::Velocity:
                sleeper->SetVelocity({2, 0, 0});
                break;
            case Wake::Push:
                sleeper->AddForce({0, 0, 4}, ForceMode::VelocityChange);
                break;
            case Wake::Kinematic:
                sleeper->SetIsKinematic(true);
                sleeper->MovePosition(sleeper->position() + Vector3{1.5f, 0, 0});
                break;
        }
        float moved = 0;
        for (int i = 0; i < 60; ++i) {
            Step();
            ASSERT_LT(Drift(sleeper), 1e-4f) << "step " << i;
            moved = std::max(moved, Vector3::Distance(sleeper->transform()->position(), rest));
        }
        EXPECT_GT(moved, 0.01f) << "the transform follows the woken body";
        EXPECT_LT(Drift(other), 1e-4f);
    }
}

TEST_F(WriteBackTest, EveryWayOfMovingATransformReachesBulletByTheNextStep) {
    // Only the transforms that said they changed are put into Bullet, so each route of a change must tell.
    enum class Route { Own, Parent, StaticOwn, StaticParent, Move };
    const std::pair<Route, const char*> cases[] = {
        {Route::Own, "a resting body's own transform"},
        {Route::Parent, "the plain object a resting body hangs under"},
        {Route::StaticOwn, "a static collider's own transform"},
        {Route::StaticParent, "the plain object a static collider hangs under"},
        {Route::Move, "MovePosition of a kinematic body"},
    };
    for (const auto& [route, name] : cases) {
        SCOPED_TRACE(name);
        world.Clear();
        Floor();
        GameObject* holder = GameObject::Create("Holder");
        Rigidbody* body = Box({0, 0.5f, 0}, {1, 1, 1}, 1, "Body");
        GameObject* post = GameObject::Create("Post", holder->transform());
        post->transform()->SetPosition({-4, 0.5f, 0});
        post->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
        if (route == Route::Parent) body->transform()->SetParent(holder->transform(), true);
        if (route == Route::Move) body->SetIsKinematic(true);
        Step(300);
        ASSERT_TRUE(route == Route::Move || body->IsSleeping());
        const Vector3 shift{0, 0, 3};
        // Twice: the first change's news must not leave the transform deaf to the second.
        for (int move = 1; move <= 2; ++move) {
            switch (route) {
                case Route::Own:
                    body->transform()->SetPosition(body->transform()->position() + shift);
                    break;
                case Route::Parent:
                case Route::StaticParent:
                    holder->transform()->SetPosition(shift * static_cast<float>(move));
                    break;
                case Route::StaticOwn:
                    post->transform()->SetPosition(post->transform()->position() + shift);
                    break;
                case Route::Move:
                    body->MovePosition(body->position() + shift);
                    break;
            }
            Step();
            const float z = 3.0f * static_cast<float>(move);
            if (route == Route::StaticOwn || route == Route::StaticParent) {
                RaycastHit hit;
                ASSERT_TRUE(Physics::Raycast({-4, 0.5f, 10}, {0, 0, -1}, 20, Physics::AllLayers, &hit));
                EXPECT_NEAR(hit.point.z, z + 0.5f, 1e-3f)
                    << "the post's near face, where its transform now is";
            } else {
                EXPECT_NEAR(body->position().z, z, 1e-3f);
                EXPECT_LT(Drift(body), 1e-4f);
            }
        }
    }
}

}  // namespace
}  // namespace PhysicsTest

// Force modes, explosions, and the runtime switches movement code flips every state change: mass, gravity,
// kinematic, step length, all on real bodies while the world runs.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

// Applies pushes and switches to single bodies and compares the speed or position after a known
// number of steps with a value worked out by hand. Gravity is turned off in the set-up, so the
// speeds come from the push under test; the test that needs gravity turns it back on. Most results
// rest on a step of 0.02 s. Impulses and velocity changes are single jumps in speed, while forces
// and accelerations are scaled by the step length.
class ForceTest : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Physics::SetGravity(Vector3::zero());
    }
};

// One push of 10 and the speeds it should give, which show whether a mode divides by mass and
// whether it multiplies by the step.
struct ModeCase {
    ForceMode mode;
    float expectedForOneKg;   // resulting speed of a 1 kg body after one step for a push of 10
    float expectedForFourKg;  // and of a 4 kg body
};

class ForceModeTest : public ForceTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModeTest, SpeedAfterOneStepFollowsTheMode) {
    const ModeCase c = GetParam();
    Rigidbody* light = Ball({0, 0, 0}, 1, 0.25f, "Light");
    Rigidbody* heavy = Ball({5, 0, 0}, 4, 0.25f, "Heavy");
    light->AddForce({10, 0, 0}, c.mode);
    heavy->AddForce({10, 0, 0}, c.mode);
    Step();
    EXPECT_NEAR(light->velocity().x, c.expectedForOneKg, 1e-4f);
    EXPECT_NEAR(heavy->velocity().x, c.expectedForFourKg, 1e-4f);
    Step();
    // A push that was not cleared after its step would double the speed here, for example 0.4
    // instead of 0.2 in Force mode.
    EXPECT_NEAR(light->velocity().x, c.expectedForOneKg, 1e-4f) << "a push lasts one step";
}

// For 4 kg: Impulse gives 10 / 4 = 2.5, Force gives 10 * 0.02 / 4 = 0.05, and Acceleration gives
// 10 * 0.02 = 0.2 whatever the mass.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ModeCase{ForceMode::VelocityChange, 10, 10},
                                           ModeCase{ForceMode::Impulse, 10, 2.5f},
                                           ModeCase{ForceMode::Force, 0.2f, 0.05f},
                                           ModeCase{ForceMode::Acceleration, 0.2f, 0.2f}));

TEST_F(ForceTest, ExplosionPushesOutwardAndUpAndLessWithDistanceAndNotBeyondItsRadius) {
    const Vector3 centre{0, 0, 0};
    Rigidbody* near = Ball({1, 0, 0}, 1, 0.1f, "Near");
    Rigidbody* far = Ball({-3, 0, 0}, 1, 0.1f, "Far");
    Rigidbody* outside = Ball({0, 0, 5.5f}, 1, 0.1f, "Outside");
    for (Rigidbody* rb : {near, far, outside})
        rb->AddExplosionForce(500, centre, 5, 1, ForceMode::Impulse);
    // Read before any step: an impulse changes the velocity at once.
    EXPECT_GT(near->velocity().x, 0) << "away from the centre";
    EXPECT_LT(far->velocity().x, 0);
    EXPECT_GT(near->velocity().y, 0) << "the upwards modifier lifts";
    EXPECT_GT(far->velocity().y, 0);
    EXPECT_GT(near->velocity().magnitude(), far->velocity().magnitude());
    // Linear fall-off: 500 * (1 - d / 5) along the direction from the lowered centre.
    EXPECT_NEAR(near->velocity().magnitude(), 500 * (1 - 1 / 5.0f), 0.5f);
    // The distance is taken from the real centre and the lowered one sets just the direction. That
    // gives 400 for the near ball and 200 here; measured from the lowered centre, the near ball
    // would get about 359.
    EXPECT_NEAR(far->velocity().magnitude(), 500 * (1 - 3 / 5.0f), 0.5f);
    EXPECT_NEAR(near->velocity().y / near->velocity().x, 1.0f, 1e-3f) << "centre lowered by 1 at distance 1";
    // At 5.5 with a radius of 0.1, even the ball's nearest point is beyond 5.
    EXPECT_EQ(outside->velocity(), Vector3::zero());
    // The game's blasts use the continuous mode applied once: an impulse of force * step.
    Rigidbody* once = Ball({0, 2, 0}, 2, 0.1f, "Once");
    once->AddExplosionForce(500, centre, 5, 0, ForceMode::Force);
    Step();
    // 500 * 0.6 = 300 of force over 0.02 s on 2 kg gives 3 m/s.
    EXPECT_NEAR(once->velocity().y, 500 * (1 - 2 / 5.0f) * 0.02f / 2, 1e-3f);
}

TEST_F(ForceTest, MassAndGravitySwitchedWhileRunningTakeEffectAtTheNextStep) {
    Physics::SetGravity({0, -9.81f, 0});
    Rigidbody* rb = Ball({0, 10, 0}, 1);
    Step(5);
    const float vFalling = rb->velocity().y;
    EXPECT_LT(vFalling, 0);
    rb->SetUseGravity(false);
    Step(5);
    EXPECT_FLOAT_EQ(rb->velocity().y, vFalling) << "floating after its weapon";
    rb->SetMass(5);
    rb->AddForce({0, 10, 0}, ForceMode::Impulse);
    // The new mass counts at once, 10 / 5 = 2, and changing it leaves the present speed alone.
    EXPECT_NEAR(rb->velocity().y, vFalling + 2, 1e-4f);
    rb->SetUseGravity(true);
    Step(1);
    EXPECT_NEAR(rb->velocity().y, vFalling + 2 - 9.81f * 0.02f, 1e-3f) << "gravity does not depend on mass";
    // A sleeping body still gets the new gravity.
    Floor();
    rb->SetPosition({0, 0.25f, 0});
    rb->SetVelocity(Vector3::zero());
    Step(300);
    EXPECT_TRUE(rb->IsSleeping());
    Physics::SetGravity({0, 9.81f, 0});
    Step(20);
    // In 0.4 s the ball rises about 0.8 m from 0.25, barely past 1, so it has to wake almost
    // immediately.
    EXPECT_GT(rb->position().y, 1.0f);
}

TEST_F(ForceTest, KinematicBodyFollowsMovePositionAndPushesDynamicOnes) {
    Rigidbody* pusher = Box({0, 0, 0}, {1, 1, 1}, 1, "Pusher");
    pusher->SetIsKinematic(true);
    Rigidbody* ball = Ball({1.0f, 0, 0}, 1, 0.25f);
    for (int i = 1; i <= 20; ++i) {
        // The gap to the ball is 1 - 0.25 - 0.5 = 0.25, so the box reaches it after five moves and
        // pushes for the other fifteen.
        pusher->MovePosition({0.05f * i, 0, 0});
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f);
    EXPECT_GT(ball->position().x, 1.5f) << "pushed ahead of the kinematic box";
    pusher->AddForce({100, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(pusher->transform()->position().x, 1.0f, 1e-4f) << "forces do not move kinematic bodies";
    // Back to dynamic: it moves again.
    pusher->SetIsKinematic(false);
    // Pushed along y, where the box has not moved before, so the speed can come from this push
    // alone.
    pusher->AddForce({0, 10, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(pusher->velocity().y, 10, 1e-3f);
}

TEST_F(ForceTest, MoveRotationTurnsADynamicBodyAndTheStepLengthFollowsFixedDeltaTime) {
    Rigidbody* rb = Box({0, 0, 0}, {1, 0.2f, 0.2f}, 1);
    const Quaternion q = Quaternion::Euler(0, 0, 40);
    rb->MoveRotation(q);
    rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_LT(Quaternion::Angle(rb->transform()->rotation(), q), 0.01f);
    EXPECT_NEAR(rb->transform()->position().x, 0.02f, 1e-5f);
    Time::SetFixedDeltaTime(0.006f);
    Step();
    // At 1 m/s the second step adds 0.006 to the first one's 0.02.
    EXPECT_NEAR(rb->transform()->position().x, 0.026f, 1e-5f) << "the slow-motion step";
}

TEST_F(ForceTest, FrameLoopStepsPhysicsOncePerFixedStep) {
    Rigidbody* rb = Ball({0, 0, 0});
    rb->SetVelocity({1, 0, 0});
    loop.RunSeconds(1.0);
    // One second holds 50 steps of 0.02 s. Here the frame loop drives the world, not the Step
    // helper.
    EXPECT_EQ(physics->stepCount(), 50u);
    EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-3f);
}

TEST_F(ForceTest, DragSlowsByTheStepFormula) {
    Rigidbody* rb = Ball({0, 0, 0});
    rb->SetDrag(2);
    rb->SetVelocity({10, 0, 0});
    Step(10);
    // Each step divides the speed by 1.04, leaving about 6.756 after ten. Exponential decay would
    // leave about 6.703, well outside the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10 * std::pow(1 / (1 + 2 * 0.02f), 10), 1e-3f);
}

}  // namespace
}  // namespace PhysicsTest

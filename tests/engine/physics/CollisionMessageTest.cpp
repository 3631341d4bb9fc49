// Collision and trigger messages from real Bullet contacts: when they come, what the record says, who
// receives them, and that handlers may tear things down while messages are being sent.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

class CollisionMessageTest : public PhysicsFixture {};

TEST_F(CollisionMessageTest, DroppedBallEntersOnceWithMomentumImpulseThenStaysThenExits) {
    GameObject* floor = Floor();
    Recorder* floorLog = floor->AddComponent<Recorder>();
    Rigidbody* ball = Ball({0, 5.25f, 0}, 1.0f);
    Recorder* log = ball->gameObject()->AddComponent<Recorder>();

    // Find the step of the impact and the speed just before it.
    float impactSpeed = 0;
    for (int i = 0; i < 200 && log->Count("Enter") == 0; ++i) {
        impactSpeed = -ball->velocity().y;
        Step();
    }
    ASSERT_EQ(log->Count("Enter"), 1);
    const Received& enter = *log->First("Enter");
    const float expected = 1.0f * std::sqrt(2 * 9.81f * 5.0f);
    EXPECT_NEAR(impactSpeed, expected, 0.05f * expected);
    EXPECT_NEAR(enter.collision.impulse.magnitude(), 1.0f * impactSpeed, 0.1f * impactSpeed);
    EXPECT_GT(enter.collision.impulse.y, 0) << "the impulse on the ball pushes it up";
    EXPECT_EQ(enter.collision.collider, floor->GetComponent<BoxCollider>());
    EXPECT_EQ(enter.collision.gameObject, floor);
    EXPECT_EQ(enter.collision.rigidbody, nullptr);
    EXPECT_EQ(enter.collision.transform, floor->transform());
    ASSERT_GE(enter.collision.contactCount(), 1);
    EXPECT_NEAR(enter.collision.GetContact(0).normal.y, 1.0f, 1e-3f) << "normals point toward the receiver";
    EXPECT_NEAR(enter.collision.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_GT(enter.collision.relativeVelocity.y, 0.9f * expected)
        << "the floor approaches the ball from below";

    // The floor hears the same hit from its side.
    ASSERT_EQ(floorLog->Count("Enter"), 1);
    EXPECT_EQ(floorLog->First("Enter")->collision.rigidbody, ball);
    EXPECT_NEAR(floorLog->First("Enter")->collision.impulse.y, -enter.collision.impulse.y, 1e-4f);

    // Resting: one Stay per step, nothing else, even after the body falls asleep.
    log->log.clear();
    Step(200);
    EXPECT_EQ(log->Count("Stay"), 200);
    EXPECT_EQ(log->Count("Enter"), 0);
    EXPECT_EQ(log->Count("Exit"), 0);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);

    // Lifted off: exactly one Exit, then silence.
    log->log.clear();
    ball->SetPosition({0, 3, 0});
    Step(3);
    EXPECT_EQ(log->Count("Exit"), 1);
    EXPECT_EQ(log->Count("Stay"), 0);
    EXPECT_EQ(floorLog->Count("Exit"), 1);
}

TEST_F(CollisionMessageTest, AStayAtRestReadsWhatTheContactHoldsThroughSleepAndWake) {
    // The reading of a contact between two resting objects is kept while they rest; it must be the one
    // Bullet holds at rest, and it must give way the moment one of them wakes.
    Floor();
    Rigidbody* box = Box({0, 0.5f, 0}, {1, 1, 1}, 2, "Box");
    Recorder* log = box->gameObject()->AddComponent<Recorder>();
    int steps = 0;
    while (!box->IsSleeping() && steps < 600) {
        Step();
        ++steps;
    }
    ASSERT_TRUE(box->IsSleeping());
    log->log.clear();
    Step(20);
    ASSERT_EQ(log->Count("Stay"), 20);
    const Collision& first = log->log.front().collision;
    ASSERT_GE(first.contactCount(), 1);
    for (const Received& r : log->log) {
        EXPECT_EQ(r.collision.relativeVelocity, Vector3::zero()) << "asleep, Bullet has zeroed the velocity";
        ASSERT_EQ(r.collision.contactCount(), first.contactCount());
        EXPECT_EQ(r.collision.GetContact(0).point, first.GetContact(0).point);
        EXPECT_EQ(r.collision.impulse, first.impulse);
    }

    box->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    log->log.clear();
    Step(10);
    ASSERT_EQ(log->Count("Stay"), 10);
    EXPECT_LT(log->log.front().collision.relativeVelocity.x, -2.0f) << "the floor slides back under the box";
    EXPECT_GT(log->log.back().collision.GetContact(0).point.x, first.GetContact(0).point.x + 0.1f)
        << "the contact moves with the box";
}

TEST_F(CollisionMessageTest, TriggerReportsEnterAndExitAndPushesNothing) {
    GameObject* zone = GameObject::Create("Zone");
    zone->transform()->SetPosition({0, 2, 0});
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize({2, 1, 2});
    box->SetIsTrigger(true);
    Recorder* zoneLog = zone->AddComponent<Recorder>();
    Rigidbody* ball = Ball({0, 4, 0});
    Recorder* ballLog = ball->gameObject()->AddComponent<Recorder>();

    Rigidbody* reference = Ball({10, 4, 0});
    Step(60);  // 1.2 s: falls from 4 m through the zone, to y = -3 or so
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_GT(zoneLog->Count("TriggerStay"), 0);
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit"), 1);
    EXPECT_EQ(zoneLog->First("TriggerEnter")->other, ball->GetComponent<SphereCollider>());
    EXPECT_EQ(ballLog->First("TriggerEnter")->other, box);
    EXPECT_EQ(zoneLog->Count("Enter") + ballLog->Count("Enter"), 0) << "a trigger is no collision";
    // It fell exactly like a ball with no trigger in its way.
    EXPECT_FLOAT_EQ(ball->position().y, reference->position().y);
    EXPECT_FLOAT_EQ(ball->velocity().y, reference->velocity().y);
}

TEST_F(CollisionMessageTest, CompoundBodyHearsCollisionsOfChildCollidersAndTriggersReachBothObjects) {
    Floor();
    GameObject* root = GameObject::Create("Cart");
    root->transform()->SetPosition({0, 1, 0});
    Rigidbody* rb = root->AddComponent<Rigidbody>();
    Recorder* rootLog = root->AddComponent<Recorder>();
    // Four wheels in a square: a stable stance, so each wheel touches down once and stays.
    std::vector<GameObject*> wheels;
    for (Vector3 at : {Vector3{0.5f, -0.5f, 0.5f}, Vector3{-0.5f, -0.5f, 0.5f}, Vector3{0.5f, -0.5f, -0.5f},
                       Vector3{-0.5f, -0.5f, -0.5f}}) {
        GameObject* wheel = GameObject::Create("Wheel", root->transform());
        wheel->transform()->SetLocalPosition(at);
        wheel->AddComponent<SphereCollider>()->SetRadius(0.2f);
        wheels.push_back(wheel);
    }
    GameObject* wheel = wheels[0];
    Recorder* wheelLog = wheel->AddComponent<Recorder>();
    GameObject* sensor = GameObject::Create("Sensor", root->transform());
    auto* sensorBox = sensor->AddComponent<BoxCollider>();
    sensorBox->SetSize({3, 0.2f, 3});
    sensorBox->SetIsTrigger(true);
    sensor->transform()->SetLocalPosition({0, -0.65f, 0});
    Recorder* sensorLog = sensor->AddComponent<Recorder>();

    Step(100);
    EXPECT_NEAR(rb->centerOfMass().y, -0.5f, 1e-3f) << "equal wheels put the centre of mass between them";
    EXPECT_NEAR(wheel->transform()->position().y, 0.2f, 0.03f) << "the body rests on its wheels";
    EXPECT_EQ(rootLog->Count("Enter"), 4) << "one contact pair per wheel";
    EXPECT_EQ(rootLog->Count("Exit"), 0);
    EXPECT_EQ(wheelLog->Count("Enter"), 0) << "collisions go to the body's object";
    ASSERT_NE(rootLog->First("Enter"), nullptr);
    const Collision& c = rootLog->First("Enter")->collision;
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_EQ(c.GetContact(0).thisCollider->gameObject()->name(), "Wheel");
    // The trigger touches the floor: its own object and the body's object both hear it, never its own body.
    EXPECT_EQ(sensorLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(rootLog->Count("TriggerEnter"), 1);
    for (const Received& r : sensorLog->log)
        EXPECT_EQ(r.other->attachedRigidbody(), nullptr);
}

TEST_F(CollisionMessageTest, MessagesOfAStepComeInTheOrderTheCollidersWereMade) {
    GameObject* floor = Floor();
    Recorder* floorLog = floor->AddComponent<Recorder>();
    // Made in order, landing in reverse: Bullet finds their contacts in the opposite order.
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 4; ++i)
        balls.push_back(Ball({2.0f * i, 1.25f - 0.4f * i, 0}, 1, 0.25f, "Ball" + std::to_string(i)));
    balls[3]->SetUseGravity(false);
    balls[3]->SetPosition({6, 50, 0});
    auto heard = [&] {
        std::vector<std::string> out;
        for (const Received& r : floorLog->log)
            out.push_back(r.kind + " " + r.other->gameObject()->name());
        floorLog->log.clear();
        return out;
    };
    Step(100);
    heard();
    Step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"Stay Ball0", "Stay Ball1", "Stay Ball2"}));

    // One pair ends and another starts in the same step: as many contacts as before, but not the same.
    balls[1]->SetUseGravity(false);
    balls[1]->SetPosition({2, 50, 0});
    balls[3]->SetUseGravity(true);
    balls[3]->SetPosition({6, 0.25f, 0});
    Step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"Stay Ball0", "Exit Ball1", "Stay Ball2", "Enter Ball3"}));
    Step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"Stay Ball0", "Stay Ball2", "Stay Ball3"}));
}

/// Destroys what it touches, and itself, from inside its messages.
class Wrecker : public Behaviour {
public:
    void OnCollisionEnter(const Collision& c) override {
        DestroyImmediate(c.gameObject);
        DestroyImmediate(gameObject());
    }
};

TEST_F(CollisionMessageTest, HandlersMayDestroyBothSidesDuringDispatch) {
    Floor();
    Rigidbody* a = Ball({0, 0.6f, 0}, 1, 0.25f, "A");
    Rigidbody* b = Ball({0, 1.2f, 0}, 1, 0.25f, "B");
    a->gameObject()->AddComponent<Wrecker>();
    Recorder* bLog = b->gameObject()->AddComponent<Recorder>();
    Step(120);  // A hits the floor first: it destroys the floor and itself; B then falls forever
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_EQ(world.Find("Floor"), nullptr);
    EXPECT_EQ(bLog->Count("Enter"), 0) << "nothing was left for B to land on";
    EXPECT_LT(b->position().y, -5);
}

TEST_F(CollisionMessageTest, DisabledColliderStopsCollidingAndReenabledCollidesAgain) {
    GameObject* floor = Floor();
    Rigidbody* ball = Ball({0, 0.25f, 0});
    Recorder* log = ball->gameObject()->AddComponent<Recorder>();
    Step(10);
    ASSERT_EQ(log->Count("Enter"), 1);
    floor->GetComponent<BoxCollider>()->SetEnabled(false);
    Step(30);
    EXPECT_EQ(log->Count("Exit"), 1);
    EXPECT_LT(ball->position().y, 0) << "nothing holds it up";
    ball->SetPosition({0, 1, 0});
    ball->SetVelocity(Vector3::zero());
    floor->GetComponent<BoxCollider>()->SetEnabled(true);
    Step(60);
    EXPECT_EQ(log->Count("Enter"), 2);
    EXPECT_NEAR(ball->position().y, 0.25f, 0.02f);
}

}  // namespace
}  // namespace PhysicsTest

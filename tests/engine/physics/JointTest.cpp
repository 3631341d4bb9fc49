// Configurable and fixed joints on real bodies: angular drives toward a target rotation, their stiffness,
// drives and springs changed while running, linear drives, and joints or bodies removed mid-simulation.
#include "PhysicsFixture.h"

namespace PhysicsTest {
namespace {

constexpr float kBig = 3.402823e38f;

class JointTest : public PhysicsFixture {
protected:
    /// A kinematic pivot at (0, 2, 0) and a 1 kg bar of length 1 along +X hanging from it by a joint whose
    /// linear axes are locked. The bar is a child of the pivot in the hierarchy, as ragdoll limbs are.
    void MakeArm(bool gravity = true) {
        GameObject* p = GameObject::Create("Pivot");
        p->transform()->SetPosition({0, 2, 0});
        pivot = p->AddComponent<Rigidbody>();
        pivot->SetIsKinematic(true);
        GameObject* a = GameObject::Create("Arm", p->transform());
        a->transform()->SetLocalPosition({0.5f, 0, 0});
        a->AddComponent<BoxCollider>()->SetSize({1, 0.1f, 0.1f});
        arm = a->AddComponent<Rigidbody>();
        arm->SetUseGravity(gravity);
        arm->SetAngularDrag(0.5f);
        joint = a->AddComponent<ConfigurableJoint>();
        joint->SetAnchor({-0.5f, 0, 0});
        joint->SetConnectedBody(pivot);
        joint->SetXMotion(ConfigurableJointMotion::Locked);
        joint->SetYMotion(ConfigurableJointMotion::Locked);
        joint->SetZMotion(ConfigurableJointMotion::Locked);
    }
    void SetSprings(float spring, float damper) {
        joint->SetAngularXDrive({spring, damper, kBig});
        joint->SetAngularYZDrive({spring, damper, kBig});
    }
    /// Drives the arm toward a local rotation the way a pose copier does: inverse(wanted) * rest.
    void Aim(const Quaternion& wanted) {
        joint->SetTargetRotation(Quaternion::Inverse(wanted) * Quaternion::identity());
    }
    /// Angle of the arm above the horizontal, degrees.
    float Elevation() const {
        const Vector3 dir = arm->transform()->right();
        return std::asin(std::clamp(dir.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    Rigidbody* pivot = nullptr;
    Rigidbody* arm = nullptr;
    ConfigurableJoint* joint = nullptr;
};

struct AimCase {
    Vector3 euler;
};

class JointAimTest : public JointTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(JointAimTest, StiffDriveTurnsTheLimbToTheWantedLocalRotation) {
    MakeArm(false);
    SetSprings(2000, 40);
    const Quaternion wanted = Quaternion::Euler(GetParam().euler);
    Aim(wanted);
    Step(150);
    EXPECT_LT(Quaternion::Angle(arm->transform()->localRotation(), wanted), 1.0f);
    EXPECT_LT(Vector3::Distance(arm->transform()->TransformPoint({-0.5f, 0, 0}), {0, 2, 0}), 0.01f)
        << "the locked linear axes keep the anchor on the pivot";
}

INSTANTIATE_TEST_SUITE_P(Targets, JointAimTest,
                         ::testing::Values(AimCase{{0, 0, 30}}, AimCase{{0, 0, -60}}, AimCase{{0, 40, 0}},
                                           AimCase{{25, 0, 0}}, AimCase{{20, -30, 45}}));

TEST_F(JointTest, DriveStiffnessBalancesGravityLikeASpring) {
    // Torque balance k * (target - angle) = m g L/2 cos(angle), from a spring weak next to the arm's inertia
    // to a stiff one.
    for (auto [spring, damper] :
         {std::pair{10.0f, 1.0f}, std::pair{60.0f, 10.0f}, std::pair{2000.0f, 10.0f}}) {
        world.Clear();
        MakeArm();
        SetSprings(spring, damper);
        Aim(Quaternion::Euler(0, 0, 30));
        Step(500);
        const float angle = Elevation() * Mathf::Deg2Rad;
        const float sag = 30 * Mathf::Deg2Rad - angle;
        const float expected = 1.0f * 9.81f * 0.5f * std::cos(angle) / spring;
        EXPECT_NEAR(sag, expected, 0.2f * expected + 0.002f) << "spring " << spring;
    }
}

TEST_F(JointTest, WithoutSpringTheLimbHangsAndASpringSetWhileRunningLiftsItAgain) {
    MakeArm();
    arm->SetAngularDrag(5);
    SetSprings(0, 0);
    Aim(Quaternion::Euler(0, 0, 30));
    Step(400);
    EXPECT_LT(Elevation(), -80.0f) << "a limb without drive hangs straight down";
    SetSprings(2000, 40);
    Step(150);
    EXPECT_NEAR(Elevation(), 30.0f, 1.5f);
    // Only the position spring changes, as movement states do every time they switch.
    SetSprings(0, 1);
    Step(400);
    EXPECT_LT(Elevation(), -75.0f);
}

TEST_F(JointTest, MaximumForceCapsTheDrive) {
    MakeArm();
    joint->SetAngularXDrive({2000, 40, 1.0f});
    joint->SetAngularYZDrive({2000, 40, 1.0f});
    Aim(Quaternion::Euler(0, 0, 30));
    Step(300);
    EXPECT_LT(Elevation(), -60.0f) << "1 N·m cannot hold up a 4.9 N·m arm";
}

TEST_F(JointTest, TargetRotationSetEveryStepIsFollowed) {
    MakeArm(false);
    SetSprings(2000, 40);
    for (int i = 0; i < 200; ++i) {
        Aim(Quaternion::Euler(0, 0, 45.0f * std::sin(i * 0.02f)));
        Step();
    }
    const float target = 45.0f * std::sin(199 * 0.02f);
    EXPECT_NEAR(Elevation(), target, 3.0f);
}

TEST_F(JointTest, RemovingTheJointWhileRunningDropsTheLimb) {
    MakeArm();
    SetSprings(2000, 40);
    Step(50);
    const float y = arm->position().y;
    arm->gameObject()->RemoveComponentImmediate(joint);
    Step(50);
    EXPECT_LT(arm->position().y, y - 3.0f) << "a second of free fall";
}

TEST_F(JointTest, RemovingTheConnectedBodyLeavesTheLimbHeldWhereItIs) {
    // Not a hierarchy this time: the pivot can go without taking the arm with it.
    GameObject* p = GameObject::Create("Pivot");
    p->transform()->SetPosition({0, 2, 0});
    pivot = p->AddComponent<Rigidbody>();
    pivot->SetIsKinematic(true);
    arm = Box({0.5f, 2, 0}, {1, 0.1f, 0.1f}, 1, "Arm");
    joint = arm->gameObject()->AddComponent<ConfigurableJoint>();
    joint->SetAnchor({-0.5f, 0, 0});
    joint->SetConnectedBody(pivot);
    for (int i = 0; i < 3; ++i)
        joint->SetMotion(i, ConfigurableJointMotion::Locked);
    Step(10);
    DestroyImmediate(p);
    Step(100);
    EXPECT_EQ(joint->connectedBody(), nullptr);
    EXPECT_LT(Vector3::Distance(arm->transform()->TransformPoint({-0.5f, 0, 0}), {0, 2, 0}), 0.05f);
}

TEST_F(JointTest, LinearDrivePullsTowardTargetPosition) {
    arm = Box({0, 1, 0}, {0.2f, 0.2f, 0.2f}, 2, "Slider");
    arm->SetUseGravity(false);
    joint = arm->gameObject()->AddComponent<ConfigurableJoint>();
    for (int i = 1; i < 6; ++i)
        joint->SetMotion(i, ConfigurableJointMotion::Locked);
    joint->SetXDrive({200, 40, kBig});
    joint->SetTargetPosition({0.5f, 0, 0});
    Step(200);
    EXPECT_NEAR(arm->position().x, 0.5f, 0.01f);
    EXPECT_NEAR(arm->position().y, 1.0f, 0.01f);
}

TEST_F(JointTest, FixedJointWeldsTwoFallingBodies) {
    Floor();
    Rigidbody* a = Box({0, 1, 0}, {0.4f, 0.4f, 0.4f}, 1, "A");
    Rigidbody* b = Box({0.6f, 1.3f, 0}, {0.2f, 0.2f, 0.2f}, 1, "B");
    b->gameObject()->AddComponent<FixedJoint>()->SetConnectedBody(a);
    const Vector3 offset = b->position() - a->position();
    Step(100);
    EXPECT_LT(a->position().y, 0.6f) << "it fell";
    const Vector3 local = Quaternion::Inverse(a->rotation()) * (b->position() - a->position());
    EXPECT_LT(Vector3::Distance(local, offset), 0.02f);
}

}  // namespace
}  // namespace PhysicsTest

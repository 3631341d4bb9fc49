// The spin and glow components, driven by the real frame loop on its virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/util/GlowAnimator.h"
#include "game/util/Rotate.h"

namespace {

using namespace Engine;
using DEV::Scripts::Utils::GlowAnimator;
using DEV::Scripts::Utils::Rotate;

// Quarter-second frames keep every step of the pulse exact in floats.
constexpr double kFrame = 0.25;

class SpinAndGlow : public ::testing::Test {
protected:
    // The clock is reached through static calls and does not belong to the world or the loop, so
    // it is reset on both sides of a test to keep one test's time out of the next.
    void SetUp() override { Time::ResetClock(); }
    void TearDown() override { Time::ResetClock(); }

    // A quaternion and its negation describe the same rotation, hence the absolute value of the
    // dot product. For unit quaternions it is the cosine of half the angle between them, so a
    // tolerance of 1e-5 lets through differences up to about half a degree.
    static void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
        const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
        EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
    }

    // Members are built in declaration order and the loop is handed the world, so the world has to
    // stay declared first.
    World world;
    FrameLoop loop{world, FrameLoopDef{8, kFrame}};
};

TEST_F(SpinAndGlow, GlowTurnsByItsSpeedEachFrameAboutItsOwnAxes) {
    GameObject* go = GameObject::Create("Glow");
    const Quaternion start = Quaternion::Euler(90, 0, 0);
    go->transform()->SetLocalRotation(start);
    auto* glow = go->AddComponent<GlowAnimator>();
    glow->scale = false;
    glow->rotationSpeed = {0, 0, 3};
    // Frame time does not matter: 10 frames are 30 degrees at any frame length.
    loop.RunFrames(10);
    ExpectSameRotation(go->transform()->localRotation(), start * Quaternion::Euler(0, 0, 30));
}

// The scale is a blend from min to max: at 0.25 it is 1 + 0.25 * (3 - 1) = 1.5. Only the scale is
// held within the ends, not the value itself, which is why both are checked.
TEST_F(SpinAndGlow, GlowPulsePingPongsAndRestsAtEachEnd) {
    GameObject* go = GameObject::Create("Glow");
    auto* glow = go->AddComponent<GlowAnimator>();
    glow->rotate = false;
    glow->minScale = {1, 1, 1};
    glow->maxScale = {3, 3, 3};
    glow->scaleSpeed = 1.0f;  // a quarter of the way per frame
    struct Step {
        float value;
        float scale;
    };
    // The value overshoots to 1.25 and -0.25 before turning, so the scale holds at max and min.
    const std::vector<Step> expected{{0.25f, 1.5f}, {0.5f, 2.0f}, {0.75f, 2.5f},  {1.0f, 3.0f},
                                     {1.25f, 3.0f}, {1.0f, 3.0f}, {0.75f, 2.5f},  {0.5f, 2.0f},
                                     {0.25f, 1.5f}, {0.0f, 1.0f}, {-0.25f, 1.0f}, {0.0f, 1.0f},
                                     {0.25f, 1.5f}};
    // Frames run one at a time because the turning points would be hidden by a longer run.
    for (size_t i = 0; i < expected.size(); ++i) {
        loop.RunFrames(1);
        EXPECT_FLOAT_EQ(glow->scaleInterpolationValue, expected[i].value) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, expected[i].scale) << "frame " << i + 1;
        EXPECT_FLOAT_EQ(go->transform()->localScale().z, expected[i].scale) << "frame " << i + 1;
    }
}

TEST_F(SpinAndGlow, GlowRestsWhileDisabledOrInactive) {
    GameObject* go = GameObject::Create("Glow");
    auto* glow = go->AddComponent<GlowAnimator>();
    glow->maxScale = {2, 2, 2};
    glow->scaleSpeed = 1.0f;
    EXPECT_TRUE(glow->active);

    // Disabling the component and deactivating its object are tried separately, since either one
    // alone must stop the motion. Four running frames would have brought the value to 1.
    glow->SetEnabled(false);
    EXPECT_FALSE(glow->active);
    loop.RunFrames(4);
    EXPECT_FLOAT_EQ(glow->scaleInterpolationValue, 0.0f);
    ExpectSameRotation(go->transform()->localRotation(), Quaternion{});

    glow->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(glow->active);
    loop.RunFrames(4);
    EXPECT_FLOAT_EQ(glow->scaleInterpolationValue, 0.0f);

    go->SetActive(true);
    EXPECT_TRUE(glow->active);
    // Only these two frames count: 2 * 0.25 = 0.5. The rotation settings are left at their
    // defaults, which turn one degree about z per frame.
    loop.RunFrames(2);
    EXPECT_FLOAT_EQ(glow->scaleInterpolationValue, 0.5f);
    ExpectSameRotation(go->transform()->localRotation(), Quaternion::Euler(0, 0, 2));
}

// The turned parent makes local and world axes differ. The angle is 30 * 2 * 1.5 = 90 degrees.
TEST_F(SpinAndGlow, RotateTurnsByRateTimesSpeedTimesFrameTime) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* go = GameObject::Create("Spinner", parent->transform());
    const Quaternion start = Quaternion::Euler(0, 0, 45);
    go->transform()->SetLocalRotation(start);
    auto* spin = go->AddComponent<Rotate>();
    spin->eulerAngles = {0, 30, 0};
    spin->speed = 2.0f;
    // 60 degrees per second for 1.5 s, about the object's own axes.
    loop.RunFrames(6);
    ExpectSameRotation(go->transform()->localRotation(), start * Quaternion::Euler(0, 90, 0));
}

TEST_F(SpinAndGlow, RotateFollowsGameTime) {
    GameObject* go = GameObject::Create("Spinner");
    auto* spin = go->AddComponent<Rotate>();
    spin->eulerAngles = {40, 0, 0};
    spin->speed = 1.0f;
    Time::SetTimeScale(0.5f);
    loop.RunFrames(4);  // 1 s real, 0.5 s of game time
    ExpectSameRotation(go->transform()->localRotation(), Quaternion::Euler(20, 0, 0));
    // At scale zero the frames still run but game time stands still, so the 20 degrees from 40 *
    // 0.5 must remain unchanged.
    Time::SetTimeScale(0.0f);
    loop.RunFrames(4);
    ExpectSameRotation(go->transform()->localRotation(), Quaternion::Euler(20, 0, 0));
}

}  // namespace

// The bot's patience: strikes that get no nearer for a while start a climb, longer each time the same foe
// stays out of reach; getting nearer, a foe in reach or a new foe resets the count.
#include <gtest/gtest.h>

#include <vector>

#include "app/AutoplayStuckWatch.h"

namespace {

using Engine::Vector3;
using Jointblade::AutoplayStuckWatch;

constexpr float kFrame = 1.0f / 60;

/// Frames the watch climbs for, out of the given seconds at a fixed distance from the target.
int ClimbFrames(AutoplayStuckWatch& watch, const Vector3& hip, const Vector3& target, float seconds) {
    int climbing = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        climbing += watch.Step(hip, target, kFrame) ? 1 : 0;
    return climbing;
}

TEST(AutoplayStuckWatch, NoNearerForFourSecondsClimbsLongerEachTime) {
    AutoplayStuckWatch watch;
    const Vector3 hip{4, 1, 0}, foe{-1, 1.6f, 0};
    EXPECT_EQ(ClimbFrames(watch, hip, foe, 3.9f), 0) << "still patient";
    // Stuck at the same distance for 20 s more: climbs of 1, 2 and 3 s, four patient seconds apart.
    std::vector<int> climbs, waits{39 * 6};  // the 3.9 s already waited
    bool was = false;
    for (int i = 0; i < 60 * 20; ++i) {
        const bool climbing = watch.Step(hip, foe, kFrame);
        if (climbing != was) (climbing ? climbs : waits).push_back(0);
        ++(climbing ? climbs : waits).back();
        was = climbing;
    }
    ASSERT_GE(climbs.size(), 3u);
    EXPECT_NEAR(waits[0], 240, 2);
    EXPECT_NEAR(climbs[0], 60, 2);
    EXPECT_NEAR(waits[1], 240, 2);
    EXPECT_NEAR(climbs[1], 120, 2);
    EXPECT_NEAR(climbs[2], 180, 2);
    EXPECT_EQ(watch.climbs(), static_cast<int>(climbs.size()));

    const Vector3 up = watch.ClimbToward(hip, foe);
    EXPECT_GT(up.y, 0.9f);
    EXPECT_LT(up.x, 0) << "leaning toward the foe";
    EXPECT_NEAR(up.magnitude(), 1, 1e-5f);
}

TEST(AutoplayStuckWatch, ProgressAFoeInReachOrANewFoeIsNoReasonToClimb) {
    AutoplayStuckWatch watch;
    const Vector3 foe{-1, 1.6f, 0};
    Vector3 hip{6, 1, 0};
    for (int i = 0; i < 60 * 10; ++i) {  // closing in slowly, 0.06 m/s... then a step of progress each 3 s
        if (i % 180 == 0) hip.x -= 0.4f;
        EXPECT_FALSE(watch.Step(hip, foe, kFrame)) << "frame " << i;
    }
    EXPECT_EQ(ClimbFrames(watch, {0.5f, 1.8f, 0}, foe, 10), 0) << "a long fight in reach";
    EXPECT_EQ(watch.climbs(), 0);

    EXPECT_EQ(ClimbFrames(watch, {6, 1, 0}, foe, 3), 0);
    EXPECT_EQ(ClimbFrames(watch, {6, 1, 0}, {-5, 1.6f, 0}, 3), 0) << "a new foe starts the clock again";
    watch.Reset();
    EXPECT_EQ(ClimbFrames(watch, {6, 1, 0}, {-5, 1.6f, 0}, 3.9f), 0) << "so does a new level";
}

}  // namespace

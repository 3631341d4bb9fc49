// Routines on the real loop: game-time and real-time waits under time scale, nesting, stopping.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Starts coroutines on a component and steps a real frame loop to pin down when each one resumes.
// A routine runs inside StartRoutine up to its first wait, and the loop's frames drive it on from
// there. The tests follow that progress through variables captured or passed by reference, which
// must outlive the routine. Each test gets a new world, loop and host, with the clock reset before
// and after.
class Host : public Behaviour {};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override { Time::ResetClock(); }
    World world;
    // Built from world, so world has to be declared above it.
    FrameLoop loop{world};
    Host* host = nullptr;
};

Routine WaitThenMark(bool realTime, float seconds, double& doneAt) {
    if (realTime)
        co_await WaitRealtime(seconds);
    else
        co_await WaitSeconds(seconds);
    doneAt = Time::realtimeSinceStartup();
}

TEST_F(RoutineTest, GameTimeWaitStretchesUnderTimeScaleRealTimeDoesNot) {
    Time::SetTimeScale(0.3f);
    // A value still at -1 means the routine never finished, which ASSERT_GT catches before the
    // timing is compared.
    double gameDone = -1, realDone = -1;
    host->StartRoutine(WaitThenMark(false, 1.0f, gameDone));
    host->StartRoutine(WaitThenMark(true, 1.0f, realDone));
    loop.RunSeconds(4.0);
    ASSERT_GT(realDone, 0);
    ASSERT_GT(gameDone, 0);
    EXPECT_NEAR(realDone, 1.0, 1.0 / 60.0 + 1e-6);
    // One game second at scale 0.3 takes 1 / 0.3, about 3.33 real seconds, which fits in the 4
    // run; the slack is one 60 Hz frame.
    EXPECT_NEAR(gameDone, 1.0 / 0.3, 1.0 / 60.0 + 1e-6);
}

TEST_F(RoutineTest, RoutineRunsToFirstSuspensionAtOnce) {
    int step = 0;
    // The closure must stay alive across the wait: the resumed body reaches step through it, and a
    // temporary lambda would be gone by then.
    auto r = [&]() -> Routine {
        step = 1;
        co_await NextFrame();
        step = 2;
    };
    host->StartRoutine(r());
    EXPECT_EQ(step, 1);
    loop.RunFrames(1);
    EXPECT_EQ(step, 2);
}

Routine Child(std::vector<int>& log) {
    log.push_back(1);
    co_await NextFrame();
    log.push_back(2);
}

Routine Parent(std::vector<int>& log) {
    log.push_back(0);
    co_await Child(log);
    log.push_back(3);  // straight after the child finishes, same frame
    co_await NextFrame();
    log.push_back(4);
}

TEST_F(RoutineTest, NestedRoutineCompletesBeforeItsParentGoesOn) {
    std::vector<int> log;
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    loop.RunFrames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3}));
    loop.RunFrames(1);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 2, 3, 4}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    host->StartRoutine(Forever(c));
    loop.RunFrames(2);
    host->StopRoutine(ha);
    loop.RunFrames(2);
    // One tick at the start plus one per frame: a has 1 + 2 before its stop, b has 1 + 4.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host->StopAllRoutines();
    loop.RunFrames(2);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(world.routines().Count(), 0u);
    host->StopRoutine(ha);  // stale handle: ignored
}

TEST_F(RoutineTest, WaitUntilAndFixedStepAndDestroyedOwner) {
    bool flag = false;
    bool passed = false;
    int fixedWakes = 0;
    auto until = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        passed = true;
    };
    auto fixed = [&]() -> Routine {
        for (;;) {
            co_await WaitFixedStep();
            ++fixedWakes;
        }
    };
    host->StartRoutine(until());
    host->StartRoutine(fixed());
    loop.RunFrames(3);
    EXPECT_FALSE(passed);
    flag = true;
    loop.RunFrames(1);
    EXPECT_TRUE(passed);
    EXPECT_GT(fixedWakes, 0);
    Destroy(host->gameObject());
    loop.RunFrames(1);
    // Sampled a frame after Destroy, so a wake during that frame does not fail the check.
    const int afterDestroy = fixedWakes;
    loop.RunFrames(5);
    EXPECT_EQ(fixedWakes, afterDestroy);
    EXPECT_EQ(world.routines().Count(), 0u);
}

}  // namespace

// The fixed-step accumulator: step counts under time scale and step changes, and the long-frame bound.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

class FixedCounter : public Behaviour {
public:
    int steps = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Sampled inside the callback, because the tests expect deltaTime to equal the fixed step
        // only while FixedUpdate runs.
        lastDelta = Time::deltaTime();
    }
};

class StepSpy : public EngineSystem {
public:
    int steps = 0;
    void StepPhysics(float) override { ++steps; }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is reached through static calls, so a scale or step set by one test would outlive
        // its fixture; hence the reset on both sides.
        Time::ResetClock();
        counter = GameObject::Create("C")->AddComponent<FixedCounter>();
        loop.AddSystem(&spy);
    }
    void TearDown() override { Time::ResetClock(); }
    World world;
    // Must stay declared after world: members are built in declaration order, and the loop is
    // constructed from it.
    FrameLoop loop{world};
    StepSpy spy;
    FixedCounter* counter = nullptr;
};

// One row: expectedSteps is realSeconds * timeScale / fixedStep, so 1.0 * 0.3 / 0.006 gives 50.
struct StepCase {
    float timeScale;
    float fixedStep;
    double realSeconds;
    int expectedSteps;
};

class FixedStepCount : public FrameLoopTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepCount, StepsMatchGameTimeOverStep) {
    const StepCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Time::SetFixedDeltaTime(c.fixedStep);
    loop.RunSeconds(c.realSeconds);
    EXPECT_EQ(counter->steps, c.expectedSteps);
    EXPECT_EQ(spy.steps, c.expectedSteps) << "physics must step once per FixedUpdate";
    // With no step taken, lastDelta still holds its initial 0, so there is nothing to compare.
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(counter->lastDelta, c.fixedStep) << "deltaTime inside FixedUpdate is the step";
    }
}

// The slow-motion rows shrink the step along with the time scale, which keeps 50 steps per real
// second.
INSTANTIATE_TEST_SUITE_P(Table, FixedStepCount,
                         ::testing::Values(StepCase{1.0f, 0.02f, 1.0, 50},   // normal play
                                           StepCase{0.3f, 0.006f, 1.0, 50},  // kill-cam slow motion
                                           StepCase{0.1f, 0.002f, 1.0, 50},  // rage tutorial
                                           StepCase{1.0f, 0.02f, 3.0, 150},
                                           StepCase{0.0f, 0.02f, 1.0, 0}));  // paused

TEST_F(FrameLoopTest, LongFrameIsBoundedAndItsExcessDropped) {
    loop.Tick(5.0);  // a five-second hitch
    EXPECT_LE(loop.lastFixedSteps(), loop.def().maxFixedStepsPerFrame);
    EXPECT_LE(Time::deltaTime(), Time::maximumDeltaTime() + 1e-6f);
    loop.Tick(1.0 / 60.0);
    EXPECT_LE(loop.lastFixedSteps(), 2) << "the dropped time must not be replayed on the next frame";
}

TEST_F(FrameLoopTest, StepChangeTakesEffectOnTheNextStep) {
    loop.RunSeconds(0.5);
    // Steps already taken at the old size are subtracted below, leaving only those after the
    // change.
    const int before = counter->steps;
    Time::SetFixedDeltaTime(0.01f);
    loop.RunSeconds(0.5);
    // 0.5 s / 0.01 s is 50; the tolerance of one covers time left in the accumulator and rounding.
    EXPECT_NEAR(counter->steps - before, 50, 1);
}

}  // namespace

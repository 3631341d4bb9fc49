// Single tweens: timing, easing, delay, loops, kill with and without completing, targets and time modes.
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Checks single tweens by advancing the shared tween list by hand and comparing one float with
// values worked out from the elapsed time. A tween reads its start value through a getter and
// writes through a setter, both bound to the fixture, so tweens have to be gone before the fixture
// is. Handles are used where a test must see that a tween was deleted, raw pointers where it is
// driven directly. The last test swaps the manual steps for a real frame loop, to tell game time
// from real time.
class TweenTest : public ::testing::Test {
protected:
    // The zero-length update gives the list one pass after KillAll without advancing time for
    // anything.
    void SetUp() override {
        Tweens::KillAll();
        Tweens::Update(0, 0);
    }
    void TearDown() override { Tweens::KillAll(); }
    Tweener<float>* FloatTo(float end, float duration) {
        return Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                duration);
    }
    // Both time arguments get the same delta, so it makes no difference here which clock a tween
    // follows.
    static void Step(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Tweens::Update(seconds, seconds);
    }
    float value = 0;
};

// The steps add up to 1.25 seconds for a one-second tween, so the last one overshoots and the
// value must stop at exactly 10. OnKill also runs when a tween finishes by itself, not just on an
// explicit Kill.
TEST_F(TweenTest, LinearProgressAndCompletionFireOnce) {
    int completes = 0, kills = 0;
    Handle<Tween> h =
        FloatTo(10, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(0.5f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(h);  // a finished tween is deleted and its handles read null
    Step(1);
    EXPECT_EQ(completes, 1);
}

// OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75, where a linear tween would give 0.5.
TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    FloatTo(1, 1);
    Step(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsTakenWhenTheTweenBegins) {
    FloatTo(10, 1)->SetDelay(0.5f)->SetEase(Ease::Linear);
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 4;  // changed during the delay: the tween starts from here
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Half way from the late start value: 4 + (10 - 4) * 0.5 = 7. Had the start been read at
    // creation, this would be 5.
    Step(0.5f);
    EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    int completes = 0;
    Tween* a = FloatTo(10, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completes; });
    Step(0.3f);
    a->Kill();
    EXPECT_NEAR(value, 3.0f, 1e-4f);
    EXPECT_FALSE(a->IsActive());
    Step(1);
    EXPECT_NEAR(value, 3.0f, 1e-4f);  // killed tweens never move again
    EXPECT_EQ(completes, 0);

    // This tween starts from the 3 left by the first one. Kill(true) takes it straight to -5, so
    // its default easing plays no part in the result.
    Tween* b = FloatTo(-5, 1)->OnComplete([&] { ++completes; });
    Step(0.3f);
    b->Kill(true);
    EXPECT_FLOAT_EQ(value, -5.0f);
    EXPECT_EQ(completes, 1);
    b->Kill(true);  // a second kill is harmless
    EXPECT_EQ(completes, 1);

    // Killing a tween that has not begun still jumps to its end when completing.
    FloatTo(2, 1)->SetDelay(3)->Kill(true);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

struct LoopCase {
    LoopType type;
    // Number of one-second cycles; -1 repeats without end.
    int loops;
    // Total seconds elapsed when the value is checked, which may lie past the end of the last
    // cycle.
    float at;
    float expected;
};

// TweenTest is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValueAlongTheTimeline) {
    const LoopCase c = GetParam();
    FloatTo(10, 1)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
    // Four equal steps make the longer cases cross several cycles in one update: 9 seconds means
    // steps of 2.25, and 10.5 means 2.625.
    Step(c.at / 4, 4);
    EXPECT_NEAR(value, c.expected, 1e-3f);
}

// Yoyo with two cycles ends where it began, hence 0 at time 3, and at 1.25 it has come back a
// quarter of the way to 7.5. Incremental adds the full distance per finished cycle: 2 * 10 + 5 =
// 25 at 2.5 and 30 at the end.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{LoopType::Restart, 2, 1.5f, 5}, LoopCase{LoopType::Restart, 2, 3, 10},
                      LoopCase{LoopType::Yoyo, 2, 1.25f, 7.5f}, LoopCase{LoopType::Yoyo, 2, 3, 0},
                      LoopCase{LoopType::Yoyo, 3, 2.5f, 5}, LoopCase{LoopType::Incremental, 3, 2.5f, 25},
                      LoopCase{LoopType::Incremental, 3, 9, 30}, LoopCase{LoopType::Restart, -1, 10.5f, 5}));

TEST_F(TweenTest, StepCallbacksCountCyclesAndEndlessLoopsKeepGoing) {
    int steps = 0, completes = 0;
    Handle<Tween> h =
        FloatTo(1, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++completes; });
    // 52 steps make 5.2 seconds, or ten full cycles of 0.5 with 0.2 to spare, so rounding cannot
    // add or lose a cycle.
    Step(0.1f, 52);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(h);
    h->Kill(true);  // an endless tween completes at the end of its current cycle
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, KeptTweenRestartsRewindsAndPauses) {
    // Without auto-kill the finished tween stays in the list, which is what allows the same
    // pointer to be rewound and restarted below.
    Tween* t = FloatTo(10, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);  // rewound tweens wait paused
    t->Restart();
    Step(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    t->Pause();
    Step(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    t->Play();
    Step(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    // Goto writes the value at once, 10 * 0.1 = 1, with no update in between, and leaves the tween
    // paused although Play came before it.
    t->Goto(0.1f);
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, FromAndRelativeValues) {
    value = 3;
    // Relative makes the end value an offset from the start: 3 + 2 = 5.
    FloatTo(2, 1)->SetRelative()->SetEase(Ease::Linear);
    Step(1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    FloatTo(0, 1)->From(8)->SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(value, 8.0f);  // From applies at once
    Step(0.5f);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
}

class Dummy : public Behaviour {};

// A tween whose target is gone is dropped silently: neither OnComplete nor OnKill runs, although a
// normal finish calls both. The last step goes beyond the full duration, so a tween that was still
// running would have moved the value.
TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutCallbacks) {
    World world;
    GameObject* go = GameObject::Create("Target");
    auto* d = go->AddComponent<Dummy>();
    int completes = 0, kills = 0;
    Handle<Tween> h = FloatTo(1, 1)->SetTarget(d)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
    Step(0.2f);
    const float before = value;
    DestroyImmediate(go);
    Step(0.2f);
    Step(2);
    EXPECT_EQ(value, before);
    EXPECT_EQ(completes + kills, 0);
    EXPECT_FALSE(h);
}

TEST_F(TweenTest, KillByTargetFindsOnlyThatTargetsTweens) {
    World world;
    auto* a = GameObject::Create("A")->AddComponent<Dummy>();
    auto* b = GameObject::Create("B")->AddComponent<Dummy>();
    float other = 0;
    FloatTo(1, 1)->SetTarget(a);
    Tween::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1)->SetTarget(b);
    // Kill returns how many tweens it ended, and the second argument completes them, so value
    // jumps to 1 while the tween on b is left alone.
    EXPECT_EQ(Tweens::Kill(a, true), 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(other, 0.0f);
    Step(0.1f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, CallbacksMayStartNewTweensAndKillThemselves) {
    Handle<Tween> first = FloatTo(1, 0.5f)->SetEase(Ease::Linear);
    // The callback adds a tween while the list is being updated. The new one starts from 1 and
    // must not move in that same update; 0.25 seconds later it is half way to 0.
    first->OnComplete([this] { FloatTo(0, 0.5f)->SetEase(Ease::Linear); });
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Step(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);

    Tween* self = FloatTo(5, 1);
    // The kill arrives from inside the tween's own update. The tween started above is still
    // writing to value, so only the active flag is checked.
    self->OnUpdate([self] { self->Kill(); });
    Step(0.1f);
    EXPECT_FALSE(self->IsActive());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // The call is checked at 0.2 and again at 0.7, well clear of 0.3, where a sum of 0.1 steps
    // might fall on either side.
    Step(0.1f, 2);
    EXPECT_EQ(calls, 0);
    Step(0.1f, 5);
    EXPECT_EQ(calls, 1);
}

// The frame loop feeds game time and real time: at time scale 0.1 a real-time tween keeps its speed.
TEST(TweenFrameLoop, RealTimeTweenKeepsItsSpeedUnderSlowMotion) {
    // This test does not use the fixture, so it clears the tween list and the clock itself.
    Tweens::KillAll();
    Time::ResetClock();
    World world;
    FrameLoop loop(world);
    TweenSystem tweens;
    loop.AddSystem(&tweens);
    float real = 0, game = 0;
    Tween::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1, 1)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    Tween::To<float>([&] { return game; }, [&](const float& v) { game = v; }, 1, 1)->SetEase(Ease::Linear);
    Time::SetTimeScale(0.1f);
    // The real-time tolerance of 0.02 is a little over one frame of 1/60 second. Game time runs at
    // a tenth of the speed, so half a second moves that tween by 0.05.
    loop.RunFrames(30);  // half a real second
    EXPECT_NEAR(real, 0.5f, 0.02f);
    EXPECT_NEAR(game, 0.05f, 0.005f);
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(real, 1.0f);
    EXPECT_NEAR(game, 0.1f, 0.005f);
    // Time scale and clock are global and would carry over into later tests. The game tween is
    // still running and refers to locals, so it has to be killed before they go out of scope.
    Time::SetTimeScale(1);
    Time::ResetClock();
    Tweens::KillAll();
}

}  // namespace

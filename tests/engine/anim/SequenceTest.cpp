// Sequences: placement (append, join, insert, intervals, callbacks), chained values, loops and completion.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Builds sequences out of linear float tweens on the fixture's own fields and advances them by
// hand, so each expected value can be worked out from the elapsed seconds. Placement comes first,
// then chained values, killing, looping, ownership of children and the transform shortcuts. The
// tween list is shared by the whole process and the setters write into the fixture or into test
// locals, so it is emptied before and after each test. Totals matter more than single steps: a
// check refers to the sum of the steps since the sequence was created.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Tweens::KillAll(); }
    void TearDown() override { Tweens::KillAll(); }
    // The target is captured by reference, so it has to outlive the tween. Linear easing makes the
    // value equal to the fraction of the duration that has passed, times the distance.
    Tween* Linear(float& target, float end, float duration) {
        return Tween::To<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end,
                                duration)
            ->SetEase(Ease::Linear);
    }
    static void Step(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i)
            Tweens::Update(seconds, seconds);
    }
    float a = 0, b = 0, c = 0, d = 0;
};

// Join starts a tween together with the last appended one, not at the end of the sequence. Because
// c runs to 2 while b stops at 1.5, the interval starts at 2. Insert and InsertCallback use
// absolute times and leave the end where it was, which gives 2 + 0.5 = 2.5 seconds.
TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    std::string log;
    Sequence* s = Sequence::Create();
    s->Append(Linear(a, 1, 1));                // 0 .. 1
    s->Append(Linear(b, 1, 0.5f));             // 1 .. 1.5
    s->Join(Linear(c, 1, 1));                  // 1 .. 2, with b
    s->Insert(0.25f, Linear(d, 1, 0.5f));      // 0.25 .. 0.75
    s->AppendInterval(0.5f);                   // 2 .. 2.5
    s->AppendCallback([&] { log += "end"; });  // at 2.5
    s->InsertCallback(1.2f, [&] { log += "mid,"; });
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);

    // At 0.5 the inserted tween has run 0.25 of its 0.5 seconds, so d is half way, while b has not
    // been touched.
    Step(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(d, 0.5f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    Step(0.75f);  // 1.25
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_NEAR(c, 0.25f, 1e-4f);
    EXPECT_EQ(log, "mid,");
    Step(0.75f);  // 2.0
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_EQ(log, "mid,");
    // The two steps stop at 2.49 and 2.51, either side of the callback at 2.5, so float rounding
    // in the sum cannot decide the result.
    Step(0.49f);
    EXPECT_EQ(log, "mid,");
    Step(0.02f);
    EXPECT_EQ(log, "mid,end");
    EXPECT_FALSE(s->IsActive());
}

// The second child reads its start value when its turn comes. At 1.5 it is half way from 10 to 20,
// which is 15; a start value of 0 taken while building would give 10.
TEST_F(SequenceTest, LaterTweensOfTheSameValueStartWhereEarlierOnesEnded) {
    Sequence* s = Sequence::Create();
    s->Append(Linear(a, 10, 1))->Append(Linear(a, 20, 1));
    Step(1.5f);
    EXPECT_NEAR(a, 15.0f, 1e-4f);
    Step(1);
    EXPECT_FLOAT_EQ(a, 20.0f);
}

TEST_F(SequenceTest, CallbackAtTheStartFiresOnTheFirstUpdate) {
    int calls = 0;
    Sequence::Create()->AppendCallback([&] { ++calls; })->Append(Linear(a, 1, 1));
    EXPECT_EQ(calls, 0);
    Step(0.01f);
    EXPECT_EQ(calls, 1);
    Step(2);
    EXPECT_EQ(calls, 1);
}

// At 0.2 the callback and b both still lie ahead, yet Kill(true) must deliver them along with
// OnComplete.
TEST_F(SequenceTest, KillCompletingJumpsEveryChildToItsEndAndRunsPendingCallbacks) {
    int calls = 0, completes = 0;
    Sequence* s = Sequence::Create();
    s->Append(Linear(a, 1, 1))->AppendCallback([&] { ++calls; })->Append(Linear(b, 3, 1));
    s->OnComplete([&] { ++completes; });
    Step(0.2f);
    s->Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);

    Sequence* t = Sequence::Create();
    t->Append(Linear(c, 1, 1))->AppendCallback([&] { ++calls; });
    Step(0.2f);
    // Without the flag nothing is finished: c stays at the 0.2 it had reached and the shared
    // counter remains 1.
    t->Kill();
    Step(2);
    EXPECT_NEAR(c, 0.2f, 1e-4f);
    EXPECT_EQ(calls, 1);
}

// The cue sits at the end of a one-second cycle, so it fires once per finished cycle: once by 1.5,
// twice by 2.6 and a third time when the last cycle ends at 3.
TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndYoyoPlaysBack) {
    int cues = 0;
    Sequence* s = Sequence::Create();
    s->Append(Linear(a, 1, 1))->AppendCallback([&] { ++cues; })->SetLoops(3, LoopType::Restart);
    Step(1.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(cues, 1);
    Step(1.1f);  // 2.6: in the third cycle, two ended
    EXPECT_NEAR(a, 0.6f, 1e-3f);
    EXPECT_EQ(cues, 2);
    Step(1);
    EXPECT_EQ(cues, 3);
    EXPECT_FLOAT_EQ(a, 1.0f);

    Sequence* y = Sequence::Create();
    // One pass takes 2 seconds, so the return trip runs from 2 to 4. Time 2.5 maps back to
    // position 1.5 (b full, c half) and 3.5 maps to 0.5 (b half, c back at 0).
    y->Append(Linear(b, 1, 1))->Append(Linear(c, 1, 1))->SetLoops(2, LoopType::Yoyo);
    Step(2.5f);  // half way back through the second child
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Step(1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(b, 0.0f);
}

// Only the direct Kill on the child has no effect. The child's own OnComplete still runs, once,
// when the sequence passes 0.5, and the sequence stays active through the interval until 1.5.
TEST_F(SequenceTest, ChildCompletionCallbacksAndNestedKillsAreIgnored) {
    int childDone = 0;
    Tween* child = Linear(a, 1, 0.5f)->OnComplete([&] { ++childDone; });
    Sequence* s = Sequence::Create();
    s->Append(child)->AppendInterval(1);
    child->Kill();  // the sequence owns it now
    Step(0.6f);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(childDone, 1);
    EXPECT_TRUE(s->IsActive());
    Step(1);
    EXPECT_FALSE(s->IsActive());
}

// An Append after the first update is refused: the duration stays 1 and the late tween is not
// taken over, so it remains a tween of its own.
TEST_F(SequenceTest, SequencesDoNotChangeOnceStarted) {
    Sequence* s = Sequence::Create();
    s->Append(Linear(a, 1, 1));
    Step(0.1f);
    Tween* late = Linear(b, 1, 1);
    s->Append(late);
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    EXPECT_FALSE(late->IsNested());
}

class Box : public Behaviour {};

TEST_F(SequenceTest, TransformShortcutsReachTheirEnds) {
    World world;
    GameObject* go = GameObject::Create("Box");
    Transform* t = go->transform();

    DOScale(t, 2.0f, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));

    // A jump hops up by its power half way through a single jump and lands on the end point.
    DOJump(t, {4, 0, 0}, 3, 1, 1)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(t->position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(t->position().y, 3.0f, 1e-4f);
    Step(0.5f);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(t->position().x, 4.0f, 1e-5f);

    // The shortest way from 0 to 270 degrees about Y turns back through 315.
    DORotate(t, {0, 270, 0}, 1)->SetEase(Ease::Linear);
    // The short turn is -90 degrees, so half way is -45, read back as 315. The long way round
    // would read 135.
    Step(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 315.0f, 0.05f);
    Step(0.5f);
    EXPECT_NEAR(t->eulerAngles().y, 270.0f, 0.05f);

    // A shake wanders away from the base scale and settles back on it.
    t->SetLocalScale({1, 1, 1});
    DOShakeScale(t, 0.8f, {1, 1, 1}, 15, 20);
    Step(0.1f);
    EXPECT_NE(t->localScale(), Vector3(1, 1, 1));
    Step(1);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-5f);

    DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 0.5f);
    Step(0.6f);
    EXPECT_NEAR(t->localScale().y, 1.0f, 1e-5f);

    // Destroying the object mid-tween is safe.
    DOMove(t, {9, 9, 9}, 1);
    Step(0.1f);
    DestroyImmediate(go);
    // This step goes past the one second the move was given, and the count of zero covers the
    // earlier shortcuts as well.
    Step(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

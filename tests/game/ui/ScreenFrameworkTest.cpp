// Screens and their animation sequences on the real frame loop: close timing, opening during a close, fast
// closes, forced opens and the reset event.
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventManager.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIAnimationSequence.h"

using namespace Engine;
using namespace DEV::Scripts::UI;

namespace {

class CountingScreen : public BaseMenuScreen {
public:
    int resets = 0;
    void Reset() override { ++resets; }
    bool Active() const { return gameObject()->activeSelf(); }
    bool CanvasOn() const { return canvas->enabled(); }
    bool InputOn() const { return graphicRaycaster->enabled(); }
};

class ScreenFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        Korvel::EventManager::ResetForTests();
        Korvel::EventManager::Init();
        loop.AddSystem(&tweens);
    }
    void TearDown() override {
        Tweens::KillAll();
        Korvel::EventManager::ResetForTests();
        Time::ResetClock();
    }
    /// A screen whose close sequence has steps with the given delays; open steps count into opens.
    CountingScreen* MakeScreen(std::vector<float> closeDelays, bool withSequence = true) {
        ConstructionScope building;
        GameObject* go = CreateUiObject("Screen");
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        if (withSequence) {
            auto* seq = go->AddComponent<UIAnimationSequence>();
            UIAnimationSequence::AnimationData open;
            open.action.AddListener([this] { ++opens; });
            seq->openSequence.push_back(std::move(open));
            for (float d : closeDelays) {
                UIAnimationSequence::AnimationData step;
                step.delay = d;
                step.action.AddListener([this] { ++closeSteps; });
                seq->closeSequence.push_back(std::move(step));
            }
        }
        return go->AddComponent<CountingScreen>();
    }
    World world;
    FrameLoop loop{world};
    TweenSystem tweens;
    int opens = 0, closeSteps = 0;
};

TEST_F(ScreenFrameworkTest, CloseStepsOfPointTwoAndPointThreeKeepTheScreenActiveFor085Seconds) {
    CountingScreen* s = MakeScreen({0.2f, 0.3f});
    auto* seq = s->GetComponent<UIAnimationSequence>();
    EXPECT_TRUE(seq->HasCloseSequence());
    EXPECT_FLOAT_EQ(seq->CloseSequenceDelay(), 0.5f);
    EXPECT_TRUE(s->Opened());
    s->Close();
    EXPECT_FALSE(s->InputOn());  // a closing screen takes no input from the start
    EXPECT_TRUE(s->CanvasOn());
    loop.RunFrames(13);  // 0.217 s: the first step has fired
    EXPECT_EQ(closeSteps, 1);
    loop.RunFrames(37);  // 0.833 s
    EXPECT_EQ(closeSteps, 2);
    EXPECT_TRUE(s->Active());
    EXPECT_TRUE(s->CanvasOn());
    loop.RunFrames(2);  // 0.867 s
    EXPECT_FALSE(s->Active());
    EXPECT_FALSE(s->CanvasOn());
    EXPECT_FALSE(s->Opened());
    s->Close();  // closing a closed screen does nothing
    loop.RunFrames(60);
    EXPECT_FALSE(s->Active());
}

TEST_F(ScreenFrameworkTest, CloseTimesFollowGameTime) {
    CountingScreen* s = MakeScreen({0.2f, 0.3f});
    Time::SetTimeScale(0.5f);
    s->Close();
    loop.RunFrames(100);  // 1.67 real seconds = 0.83 game seconds
    EXPECT_TRUE(s->Active());
    loop.RunFrames(4);
    EXPECT_FALSE(s->Active());
    Time::SetTimeScale(1);
}

TEST_F(ScreenFrameworkTest, OpenOnAnOpenScreenCancelsACloseInProgress) {
    CountingScreen* s = MakeScreen({0.2f, 0.3f});
    s->Open();  // already active: no sequence replay
    EXPECT_EQ(opens, 0);
    s->Close();
    loop.RunFrames(20);
    s->Open();
    loop.RunFrames(120);
    EXPECT_TRUE(s->Active());    // the close was cancelled
    EXPECT_FALSE(s->InputOn());  // what the close had switched off stays off
    EXPECT_TRUE(s->CanvasOn());
    EXPECT_EQ(opens, 0);
    s->OpenForced();  // forced: the sequence replays and everything comes back
    loop.RunFrames(1);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(s->Opened());
}

TEST_F(ScreenFrameworkTest, FastCloseClosesWithinTheCallAndOpenRestores) {
    CountingScreen* s = MakeScreen({0.2f, 0.3f});
    s->Close(true);
    EXPECT_FALSE(s->Active());
    EXPECT_FALSE(s->Opened());
    loop.RunFrames(60);
    EXPECT_EQ(closeSteps, 0);  // deactivating stopped the sequence it had just started
    s->Open();
    loop.RunFrames(1);
    EXPECT_TRUE(s->Active());
    EXPECT_TRUE(s->Opened());
    EXPECT_EQ(opens, 1);
    s->Close(false);
    EXPECT_TRUE(s->Active());
    loop.RunFrames(60);
    EXPECT_FALSE(s->Active());
}

TEST_F(ScreenFrameworkTest, ScreensWithoutSequenceOrCloseSteps) {
    CountingScreen* bare = MakeScreen({}, false);
    EXPECT_FALSE(bare->HasAnimationSequence());
    bare->Close();
    EXPECT_FALSE(bare->Active());  // no sequence: closes at once
    bare->Open();
    bare->Close(true);  // a fast close without a sequence is safe too
    EXPECT_FALSE(bare->Active());

    CountingScreen* openOnly = MakeScreen({});
    EXPECT_TRUE(openOnly->HasAnimationSequence());
    openOnly->Close();
    loop.RunFrames(20);  // 0.33 s
    EXPECT_TRUE(openOnly->Active());
    EXPECT_TRUE(openOnly->InputOn());
    loop.RunFrames(2);
    EXPECT_FALSE(openOnly->Active());
    EXPECT_FALSE(openOnly->InputOn());
}

TEST_F(ScreenFrameworkTest, ResetEventReachesEveryScreen) {
    CountingScreen* a = MakeScreen({});
    CountingScreen* b = MakeScreen({}, false);
    b->Close(true);  // inactive screens stay subscribed
    Korvel::EventManager::Raise(Korvel::EventName::Reset);
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(b->resets, 1);
}

TEST_F(ScreenFrameworkTest, SequenceStepsFireAtTheSumOfTheirDelays) {
    GameObject* go = GameObject::Create("Seq");
    auto* seq = go->AddComponent<UIAnimationSequence>();
    std::vector<double> at;
    for (float d : {0.1f, 0.0f, 0.4f}) {
        UIAnimationSequence::AnimationData step;
        step.delay = d;
        step.action.AddListener([&] { at.push_back(Time::time()); });
        seq->openSequence.push_back(std::move(step));
    }
    seq->PlayOpenSequence();
    loop.RunFrames(40);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.1, 0.02);
    EXPECT_NEAR(at[1], 0.1, 0.02);
    EXPECT_NEAR(at[2], 0.5, 0.02);
    seq->PlayOpenSequence();
    loop.RunFrames(3);
    seq->PlayCloseSequence();  // stops the open sequence
    loop.RunFrames(60);
    EXPECT_EQ(at.size(), 3u);
}

}  // namespace

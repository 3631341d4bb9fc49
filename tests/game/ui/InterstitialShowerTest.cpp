// Interstitial pacing on the real frame loop: 40 s of focused game time between adverts, the decision logged
// for every request, the in-level moments that ask, and no time counted while paused or frozen.
#include "game/services/InterstitialShower.h"

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/AppLifecycle.h"
#include "game/core/EventManager.h"

namespace {

using DEV::Scripts::Services::InterstitialShower;
using Engine::LogCapture;
using Korvel::EventManager;
using Korvel::EventName;

class InterstitialShowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        EventManager::ResetForTests();
        Engine::Time::ResetClock();
        InterstitialShower::TimeSinceTheLastAdWasShown = 0;
        shower = Engine::GameObject::Create("Services")->AddComponent<InterstitialShower>();
        loop.RunFrames(1);
    }
    void TearDown() override {
        Engine::AppLifecycle::SetPaused(false);
        Engine::Time::SetTimeScale(1);
        world.Clear();
        EventManager::ResetForTests();
    }
    static std::string Line(const std::string& placement, const std::string& clock, bool result) {
        return "TryShowingInter " + placement + ": \n TimeSinceTheLastAdWasShown = " + clock +
               ";\n IntersDelayValue = 40;\n RESULT = " + (result ? "True" : "False");
    }

    Engine::World world;
    Engine::FrameLoop loop{world};
    InterstitialShower* shower = nullptr;
};

TEST_F(InterstitialShowerTest, OneAdvertPerFortySecondsAndEveryDecisionLogged) {
    LogCapture log;
    InterstitialShower::TimeSinceTheLastAdWasShown = 39.9f;
    shower->TryShowingInter("INTER_OPEN_MAIN_MENU");
    EXPECT_TRUE(log.Has(Line("INTER_OPEN_MAIN_MENU", "39.9", false)));
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 39.9f);  // a refusal keeps the clock

    InterstitialShower::TimeSinceTheLastAdWasShown = 40.0f;
    shower->TryShowingInter("INTER_OPEN_SKIN_SHOP");
    EXPECT_TRUE(log.Has(Line("INTER_OPEN_SKIN_SHOP", "40", true)));
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    // Right after one, the next must wait the whole gap again.
    shower->TryShowingInter("INTER_UI_UIFade");
    EXPECT_TRUE(log.Has(Line("INTER_UI_UIFade", "0", false)));
}

TEST_F(InterstitialShowerTest, TheClockCountsFocusedGameTimeOnly) {
    loop.RunSeconds(10.0);
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 10.0f, 0.02f);
    Engine::Time::SetTimeScale(0);  // a popup that freezes the game
    loop.RunSeconds(5.0);
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 10.0f, 0.02f);
    Engine::Time::SetTimeScale(0.5f);
    loop.RunSeconds(4.0);
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 12.0f, 0.02f);
    Engine::Time::SetTimeScale(1);
    Engine::AppLifecycle::SetPaused(true);  // focus lost or in the background
    loop.RunSeconds(30.0);
    EXPECT_NEAR(InterstitialShower::TimeSinceTheLastAdWasShown, 12.0f, 0.02f);
    Engine::AppLifecycle::SetPaused(false);
    loop.RunSeconds(28.0);
    EXPECT_GE(InterstitialShower::TimeSinceTheLastAdWasShown, 39.9f);
}

TEST_F(InterstitialShowerTest, EnemyDeathsAndBrokenBoxesAskForOne) {
    LogCapture log;
    EventManager::Raise(EventName::DeathEnemy);
    EXPECT_TRUE(log.Contains("TryShowingInter INTER_OnDeathEnemy: "));
    EXPECT_TRUE(log.Contains("RESULT = False"));
    InterstitialShower::TimeSinceTheLastAdWasShown = 41.0f;
    EventManager::Raise(EventName::BoxesDestroyed);
    EXPECT_TRUE(log.Has(Line("INTER_OnBoxesDestroyed", "41", true)));
    EXPECT_FLOAT_EQ(InterstitialShower::TimeSinceTheLastAdWasShown, 0.0f);
    // The clock is shared: a new pacing service with the next game scene sees it as it is.
    InterstitialShower::TimeSinceTheLastAdWasShown = 25.0f;
    Engine::Destroy(shower->gameObject());
    loop.RunFrames(1);
    auto* next = Engine::GameObject::Create("Services")->AddComponent<InterstitialShower>();
    loop.RunFrames(1);
    EXPECT_GT(InterstitialShower::TimeSinceTheLastAdWasShown, 25.0f);
    EventManager::Raise(EventName::DeathEnemy);  // only the live service answers
    int lines = 0;
    for (const auto& [level, text] : log.Lines())
        lines += text.rfind("TryShowingInter INTER_OnDeathEnemy", 0) == 0;
    EXPECT_EQ(lines, 2);
    (void)next;
}

}  // namespace

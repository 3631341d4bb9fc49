// The rage meter on the booted game scene: kills fill it in steps and light the button, the tap starts rage
// mode with its fivefold multiplier until the drain completes, a used button sells rage mode for a rewarded
// advert, and level loads switch rage mode off while a partly filled meter carries over.
#include <gtest/gtest.h>

#include "tests/game/gameplay/rage/RageTestKit.h"

namespace ragetest {
namespace {

TEST_F(RageScene, KillsFillTheMeterInFifthsAndLightTheButtonWhenFull) {
    BootRage();
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Interactable()) << "an unused, empty button is not offered";
    EXPECT_FALSE(button->AdIcon()->activeSelf());
    const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (int kill = 0; kill < 6; ++kill) {
        Kill();
        EXPECT_NEAR(Fill(), expected[kill], 1e-5f) << "after kill " << kill + 1;
        EXPECT_EQ(Interactable(), kill >= 4) << "after kill " << kill + 1;
    }
    EXPECT_EQ(controller->CurrentKillCount(), 6);
    EXPECT_EQ(button->Background()->color(), button->ActiveColor());
    EXPECT_FLOAT_EQ(button->Highlite()->color().a, 1.0f);
    // Filled in the main menu: no tutorial outside play.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(button->TutorFinger()->activeSelf());
}

TEST_F(RageScene, RageMultipliesTheBoostByFiveUntilTheDrainCompletesAndKillsMeanwhileDoNotCount) {
    BootRage();
    Kills(5);
    button->OnClick();
    EXPECT_TRUE(controller->IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 5.0f);
    EXPECT_EQ(controller->CurrentKillCount(), 0);
    EXPECT_EQ(rageModeUsedRaised, 1);
    EXPECT_TRUE(RageUsedStored());
    EXPECT_FALSE(Interactable()) << "a draining meter cannot be tapped again";
    EXPECT_GT(camera->ShakeTimer(), 0.0f);

    // Frame by frame: the boost holds while anything is left in the meter and drops with its last drop.
    int frames = 0;
    bool killedDuringRage = false;
    while (Fill() > 0.0f && frames < 600) {
        ASSERT_FLOAT_EQ(RageModeController::DamageBoost, 5.0f) << "frame " << frames;
        if (!killedDuringRage && Fill() < 0.5f) {
            const float before = Fill();
            EventManager::Raise(EventName::EnemyDeath);
            loop.RunFrames(1);
            EXPECT_LT(Fill(), before) << "a kill during rage does not refill the meter";
            killedDuringRage = true;
        } else {
            loop.RunFrames(1);
        }
        ++frames;
    }
    EXPECT_TRUE(killedDuringRage);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 1.0f);
    EXPECT_FALSE(controller->IsRageModeActive());
    EXPECT_EQ(controller->CurrentKillCount(), 0);
    EXPECT_NEAR(frames / 60.0, controller->Duration(), 2.0 / 60.0) << "the drain takes the rage duration";
    // Used once: the empty button now offers rage mode for an advert.
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(button->AdIcon()->activeSelf());
    EXPECT_FLOAT_EQ(button->Highlite()->color().a, 0.0f);
    Kill();
    EXPECT_NEAR(Fill(), 0.2f, 1e-5f) << "the count restarts after rage mode";
}

TEST_F(RageScene, AUsedButtonStartsRageForAGrantedRewardAndRestartsTheCount) {
    BootRage(/*rageModeUsed=*/true);
    StartAds(AdMode::Instant);
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(button->AdIcon()->activeSelf());
    Kills(2);
    ASSERT_NEAR(Fill(), 0.4f, 1e-5f);
    button->OnClick();
    EXPECT_TRUE(controller->IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 5.0f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f) << "the rewarded rage starts from a full meter";
    EXPECT_EQ(controller->CurrentKillCount(), 0);
    EXPECT_FALSE(button->AdIcon()->activeSelf());
    EXPECT_EQ(rageModeUsedRaised, 1);
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["parameters"]["RewardedVideo"], "RageMode");
    RunSeconds(controller->Duration() + 0.1);
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 1.0f);
    Kill();
    EXPECT_NEAR(Fill(), 0.2f, 1e-5f);
}

class RageWithoutReward : public RageScene, public ::testing::WithParamInterface<AdMode> {};

TEST_P(RageWithoutReward, ChangesNothing) {
    BootRage(/*rageModeUsed=*/true);
    StartAds(GetParam());
    Kills(2);
    button->OnClick();
    RunSeconds(AdMediation::RewardedSeconds() + 1.0);
    AdMediation::Close();
    RunSeconds(0.5);
    EXPECT_FALSE(controller->IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 1.0f);
    EXPECT_NEAR(Fill(), 0.4f, 1e-5f);
    EXPECT_EQ(controller->CurrentKillCount(), 2);
    EXPECT_EQ(rageModeUsedRaised, 0);
    for (const auto& e : Events())
        EXPECT_NE(e.value("parameters", nlohmann::json::object()).value("RewardedVideo", ""), "RageMode");
}

INSTANTIATE_TEST_SUITE_P(Adverts, RageWithoutReward, ::testing::Values(AdMode::None, AdMode::Fail),
                         [](const auto& info) {
                             return info.param == AdMode::None ? "NeverFilled" : "Broken";
                         });

TEST_F(RageScene, ALevelLoadEndsRageAndEmptiesTheMeterButAPartialMeterCarriesOver) {
    BootRage();
    Kills(2);
    contentLoader->LoadNextLevel();
    ASSERT_TRUE(RunUntil([this] { return loadsCompleted == 2; }));
    EXPECT_NEAR(Fill(), 0.4f, 1e-5f) << "a partly filled meter carries over";
    EXPECT_EQ(controller->CurrentKillCount(), 2);
    Kills(3);
    ASSERT_TRUE(button->IsFull());
    button->OnClick();
    ASSERT_FLOAT_EQ(RageModeController::DamageBoost, 5.0f);
    RunSeconds(1.0);

    contentLoader->LoadNextLevel();
    ASSERT_TRUE(RunUntil([this] { return loadsCompleted == 3; }));
    EXPECT_FALSE(controller->IsRageModeActive());
    EXPECT_FLOAT_EQ(RageModeController::DamageBoost, 1.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    // The drain that was running is gone with it: the meter stays empty and the next kill counts from 0.
    RunSeconds(controller->Duration());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    Kill();
    EXPECT_NEAR(Fill(), 0.2f, 1e-5f);
}

}  // namespace
}  // namespace ragetest

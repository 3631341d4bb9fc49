// The first-use tutorial on the booted game scene: the first fill in play slows the game to a tenth (with the
// physics step to match), points the finger over the dimmed screen with the button lifted above the dimming,
// and a real tap on the button ends it and starts rage mode, even over a running kill-cam; a used button or a
// fill outside play has none.
#include <gtest/gtest.h>

#include "tests/game/gameplay/rage/RageTestKit.h"

namespace ragetest {
namespace {

TEST_F(RageScene, TheFirstFillInPlayTeachesTheTapAndTheTapEndsTheLesson) {
    BootRage();
    EnterPlay();
    Transform* home = button->transform()->parent();
    ASSERT_TRUE(overlay);
    Kills(4);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    Kill();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
    EXPECT_TRUE(button->TutorFinger()->activeInHierarchy());
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(button->transform()->parent(), overlay->Parent()) << "the button sits above the dimming";
    RunSeconds(0.6);  // the overlay fades on real time despite the slowed game
    EXPECT_NEAR(overlay->Overlay()->color().a, 0.8f, 1e-4f);
    // The dimming catches every touch but the button's: a finger in the play area finds no joystick.
    Press(OpenSpot());
    EXPECT_FALSE(Shown("Joystick/Background"));
    Release(OpenSpot());
    RunSeconds(0.5);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f) << "the lesson still waits for its tap";

    Tap(ButtonCentre());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_FALSE(button->TutorFinger()->activeSelf());
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(button->transform()->parent(), home);
    EXPECT_TRUE(controller->IsRageModeActive()) << "the lesson's tap is the first rage";
    EXPECT_TRUE(RageUsedStored());
    RunSeconds(0.3);
    EXPECT_NEAR(overlay->Overlay()->color().a, 0.0f, 1e-4f);
}

TEST_F(RageScene, AUsedButtonLightsUpWithoutATutorial) {
    BootRage(/*rageModeUsed=*/true);
    EnterPlay();
    Kills(5);
    EXPECT_TRUE(Interactable());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(button->TutorFinger()->activeSelf());
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(RageScene, AMeterFilledOutsidePlayTeachesWhenTheLevelStarts) {
    BootRage();
    Kills(5);
    ASSERT_TRUE(button->IsFull());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "no tutorial in the main menu";
    EnterPlay();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
    EXPECT_TRUE(button->IsTutorActive());
}

TEST_F(RageScene, TheLessonTakesOverTheTimeFromARunningKillCam) {
    BootRage();
    EnterPlay();
    Kills(4);
    camera->StartCameraZoom();  // the fifth kill was a headshot
    loop.RunFrames(1);
    ASSERT_TRUE(camera->IsZoomed());
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.3f);
    Kill();
    ASSERT_TRUE(button->IsTutorActive());
    // The kill-cam's slow motion would have restored normal time after its 2 real seconds.
    RunSeconds(3.0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.002f);
    Tap(ButtonCentre());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
}  // namespace ragetest

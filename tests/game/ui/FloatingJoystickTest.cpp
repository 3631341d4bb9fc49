// The floating joystick in the game scene: a won or lost level puts away a stick that is being held, and the
// stick keeps its value range wherever it appears on the screen.
#include "game/ui/gameplay/FloatingJoystick.h"

#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::FloatingJoystick;

class FloatingJoystickTest : public UIFacadeScene {
protected:
    FloatingJoystick* Stick() const { return Get<FloatingJoystick>("Joystick"); }
    /// Holds the stick with finger 1, pushed to the right.
    void HoldPushed() {
        Tap(OpenSpot());  // the first touch starts play
        Press(OpenSpot());
        Input::InjectPointer({1, PointerPhase::Move, OpenSpot() + Vector2{70, 0}});
        loop.RunFrames(1);
        ASSERT_TRUE(Shown("Joystick/Background"));
        ASSERT_GT(Stick()->Horizontal(), 0.5f);
        ASSERT_GT(Stick()->Handle()->anchoredPosition().x, 10.0f);
    }
};

struct EndCase {
    const char* name;
    GameState state;
};

class LevelEndPutsTheStickAway : public FloatingJoystickTest,
                                 public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndPutsTheStickAway, WhileItIsHeld) {
    Boot("Base");
    HoldPushed();
    // The level ends (the last enemy's death, the fighter's last hit point) while the finger still steers.
    StateManager()->SetGameState(GetParam().state);
    loop.RunFrames(1);
    ASSERT_EQ(State(), GetParam().state);
    EXPECT_FALSE(Shown("Joystick/Background"));
    EXPECT_EQ(Stick()->Handle()->anchoredPosition().x, 0.0f);
    EXPECT_EQ(Stick()->Handle()->anchoredPosition().y, 0.0f);
    EXPECT_EQ(Stick()->Horizontal(), 0.0f);
    // Releasing the first finger afterwards changes nothing more.
    Release(OpenSpot() + Vector2{70, 0});
    EXPECT_EQ(State(), GetParam().state);
    EXPECT_FALSE(Shown("Joystick/Background"));
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelEndPutsTheStickAway,
                         ::testing::Values(EndCase{"Won", GameState::LevelComplete},
                                           EndCase{"Lost", GameState::LevelFailed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatingJoystickTest, TheStickReadsTheSameNearEveryEdge) {
    Boot("Base");
    Tap(OpenSpot());
    // Pushed by half a stick radius (330 canvas units across, 82.5 screen pixels radius) in each direction.
    const float half = 330.0f * 0.5f * 0.5f * 0.5f;
    struct Spot {
        Vector2 at, push, expect;
    };
    for (const Spot& s : {Spot{{80, 120}, {half, 0}, {0.5f, 0}}, Spot{{470, 850}, {0, -half}, {0, -0.5f}},
                          Spot{{270, 480}, {-half, half}, {-0.5f, 0.5f}}}) {
        Press(s.at);
        Input::InjectPointer({1, PointerPhase::Move, s.at + s.push});
        loop.RunFrames(1);
        EXPECT_NEAR(Stick()->Horizontal(), s.expect.x, 0.02f) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(Stick()->Vertical(), s.expect.y, 0.02f) << s.at.x << "," << s.at.y;
        Release(s.at + s.push);
        EXPECT_EQ(Stick()->Direction().x, 0.0f);
    }
}

}  // namespace
}  // namespace screenstest

// The bot's judgement, given where things are: which enemy it strikes, and when it breaks off to get clear of
// a countdown, a shot on target, a saw or lava. Tables of positions in the play plane (metres).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayTactics.h"

namespace {

using Engine::Vector3;
using Jointblade::AreaView;
using Jointblade::BattleView;
using Jointblade::BlastView;
using Jointblade::ChooseFoe;
using Jointblade::ChooseTactic;
using Jointblade::FoeView;
using Jointblade::ShotView;
using Jointblade::SpotView;
using Jointblade::Tactic;

// Foes at head height are only a little farther off than their x: Foe(-4) is 4.04 m from this hip.
const Vector3 kHip{0, 1, 0};

FoeView Foe(float x, float y = 1.6f, bool shooter = false, bool dying = false) {
    return {{x, y, 0}, shooter, dying};
}

struct FoeCase {
    const char* name;
    std::vector<FoeView> foes;
    std::vector<BlastView> blasts;
    int expected;  // index into foes, -1 for none
};

class AutoplayFoeChoice : public ::testing::TestWithParam<FoeCase> {};

TEST_P(AutoplayFoeChoice, ShootersFirstThenTheNearestNeverTheDyingOrThoseInABlast) {
    BattleView view;
    view.hip = kHip;
    view.foes = GetParam().foes;
    view.blasts = GetParam().blasts;
    EXPECT_EQ(ChooseFoe(view), GetParam().expected);
    if (!view.blasts.empty()) return;  // the fighter is in reach of them: it gets clear first
    const Tactic tactic = ChooseTactic(view);
    if (GetParam().expected < 0) {
        EXPECT_EQ(tactic.kind, Tactic::Kind::Wait);
    } else {
        ASSERT_EQ(tactic.kind, Tactic::Kind::Strike);
        // Exact equality: the chosen foe's aim has to come through as the strike's target
        // unchanged.
        EXPECT_EQ(tactic.target, GetParam().foes[GetParam().expected].aim);
    }
}

// Distance counts height as well: the foe at (-2, 4.5) is 4.03 m from the hip and loses to the one
// at (3.5, 1.6), 3.55 m off. A shooter 5 m away outranks a swordsman at 1.5 m, one 9 m away does
// not. Foes are ruled out by a blast's bare radius: with the 5 m blast at (-1, 1), the foe at (-6,
// 1.6) is 5.04 m from its centre and still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayFoeChoice,
    ::testing::Values(
        FoeCase{"NoFoes", {}, {}, -1}, FoeCase{"TheNearest", {Foe(-4), Foe(-1.5f), Foe(3)}, {}, 1},
        FoeCase{"AFoeHighAboveCountsItsHeight", {Foe(-2, 4.5f), Foe(3.5f, 1.6f)}, {}, 1},
        FoeCase{"AShooterBeforeACloserSwordsman", {Foe(-1.5f), Foe(-5, 1.6f, true)}, {}, 1},
        FoeCase{"ButNotAShooterFarAcrossTheLevel", {Foe(-1.5f), Foe(-9, 1.6f, true)}, {}, 0},
        FoeCase{"TheNearerOfTwoShooters", {Foe(6, 1.6f, true), Foe(-3, 1.6f, true)}, {}, 1},
        FoeCase{"NotABomberCountingDown", {Foe(-1, 1.6f, false, true), Foe(-6)}, {{{-1, 1, 0}, 5}}, 1},
        FoeCase{"NotAFoeBesideABurningBarrel", {Foe(-2), Foe(5)}, {{{-2.5f, 0.4f, 0}, 5}}, 1},
        FoeCase{"NothingWhileEveryFoeIsInABlast", {Foe(-8)}, {{{-7, 0.4f, 0}, 5}}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

struct DangerCase {
    const char* name;
    BattleView view;
    Vector3 away;  // expected evade direction's signs (0: either)
};

// Overwrites the hip, so a case that needs another height sets it after this call. The shot cases
// rely on the foe being out of reach: with one in reach the bot would go on striking.
BattleView WithFoe(BattleView view) {
    view.hip = kHip;
    view.foes.push_back(Foe(-4));  // out of reach: the bot is on its way
    return view;
}

class AutoplayDanger : public ::testing::TestWithParam<DangerCase> {};

TEST_P(AutoplayDanger, TheBotBreaksOffTheStrikeAndDrivesClear) {
    const Tactic tactic = ChooseTactic(GetParam().view);
    ASSERT_EQ(tactic.kind, Tactic::Kind::Evade);
    const Vector3 want = GetParam().away;
    for (int axis = 0; axis < 2; ++axis) {
        if (want[axis] > 0) {
            // The direction is a unit vector, so 0.2 asks for a real share of the drive along this
            // axis, not just the right sign.
            EXPECT_GT(tactic.away[axis], 0.2f) << "axis " << axis;
        } else if (want[axis] < 0) {
            EXPECT_LT(tactic.away[axis], -0.2f) << "axis " << axis;
        }
    }
    EXPECT_NEAR(tactic.away.magnitude(), 1, 1e-4f);
    EXPECT_EQ(tactic.away.z, 0) << "depth is never steered";
}

BattleView Blasts(std::vector<BlastView> blasts) {
    BattleView v;
    v.blasts = std::move(blasts);
    return WithFoe(v);
}
BattleView Shot(Vector3 at, Vector3 velocity) {
    BattleView v;
    v.shots = {{at, velocity}};
    return WithFoe(v);
}
BattleView Saw(Vector3 at) {
    BattleView v;
    v.saws = {{at, 0.5f}};
    return WithFoe(v);
}
// Saws are checked against the body points too: this one's centre is 2 m from the hip but 0.28 m
// from the blade, inside its 0.5 m radius. The body is filled last because Saw() sets the hip it
// copies.
BattleView SawAtTheBlade(Vector3 saw, Vector3 blade) {
    BattleView v = Saw(saw);
    v.body = {v.hip, blade};
    return v;
}
// The surface lies at y = 0, so hipHeight is also the height above the lava.
BattleView Lava(float fromX, float toX, float hipHeight) {
    BattleView v;
    v.lava = {{{fromX, -0.5f, -1}, {toX, 0.0f, 1}}};
    v = WithFoe(v);
    v.hip.y = hipHeight;
    return v;
}

// A blast centred on the hip gives no direction to flee in, so up has to stand in for it. One of
// radius 5 still counts at 6.2 m: the fighter gets a margin that foes do not. A shot 0.1 m above
// the hip is answered upwards, while one 0.6 m above is ducked. The lava ends 0.5 m to the left
// but 3 m to the right, hence left.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayDanger,
    ::testing::Values(
        DangerCase{"AwayFromABomberOnTheLeft", Blasts({{{-2, 1, 0}, 5}}), {1, 1, 0}},
        DangerCase{"AwayFromABarrelOnTheRight", Blasts({{{1.5f, 0.4f, 0}, 5}}), {-1, 1, 0}},
        DangerCase{"StraightUpOffABlastUnderneath", Blasts({{{0, 1, 0}, 5}}), {0, 1, 0}},
        DangerCase{"JustOutsideTheReachStillTooClose", Blasts({{{-6.2f, 1, 0}, 5}}), {1, 1, 0}},
        DangerCase{"UpOutOfAShotStraightAtTheHip", Shot({-4, 1.1f, 0}, {10, 0, 0}), {0, 1, 0}},
        DangerCase{"UpOverAShotPassingLow", Shot({4, 0.5f, 0}, {-10, 0, 0}), {0, 1, 0}},
        DangerCase{"DownUnderAShotPassingHigh", Shot({-4, 1.6f, 0}, {10, 0, 0}), {0, -1, 0}},
        DangerCase{"AcrossAShotFromAbove", Shot({0.4f, 5, 0}, {0, -10, 0}), {-1, 0, 0}},
        DangerCase{"OffASawAtTheHip", Saw({0.6f, 1, 0}), {-1, 0, 0}},
        DangerCase{"TheBladeOffASawItBrushes", SawAtTheBlade({1.8f, 1.9f, 0}, {1.6f, 2.1f, 0}), {-1, 1, 0}},
        DangerCase{"UpAndOutOfLavaTowardTheNearerShore", Lava(-0.5f, 3, 0.9f), {-1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayCalm, FarDangersLeaveTheStrikeAlone) {
    BattleView view = WithFoe({});
    view.blasts = {{{-10, 1, 0}, 5}};
    view.shots = {{{-4, 1, 0}, {-10, 0, 0}},  // flying away
                  {{-9, 1, 0}, {10, 0, 0}},   // on target but 0.9 s out
                  {{-3, 4, 0}, {10, 0, 0}}};  // passing 3 m above
    // Its edge is 2 m from the hip, and it stands on the side away from the foe, so it does not
    // bar the way either.
    view.saws = {{{2.5f, 1, 0}, 0.5f}};
    view.barrels = {{{1, 0.4f, 0}, 0.4f}};      // armed barrels only matter once they burn
    view.lava = {{{3, -0.5f, -1}, {6, 0, 1}}};  // beside the fighter
    const Tactic tactic = ChooseTactic(view);
    EXPECT_EQ(tactic.kind, Tactic::Kind::Strike);
    EXPECT_TRUE(tactic.mayRest);
}

TEST(AutoplayCalm, WithAFoeInReachAShotIsTakenRatherThanTheStrikeThrownAway) {
    BattleView view = Shot({-4, 1.1f, 0}, {10, 0, 0});
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Evade) << "on the way to a foe 4 m off";
    // Only the foe changes: 2.09 m from the hip is in reach, 4.04 m was not.
    view.foes = {Foe(-2)};
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Strike);
    view.blasts = {{{-2, 1, 0}, 5}};
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Evade) << "a blast is never worth staying for";
}

TEST(AutoplayCalm, HighOverLavaItStrikesButNeverLetsGo) {
    // With the hip 0.9 m above lava the bot evades; at 1.8 m it strikes, but the tactic still
    // carries an upward direction for the hover.
    BattleView view = Lava(-3, 3, 1.8f);
    const Tactic tactic = ChooseTactic(view);
    EXPECT_EQ(tactic.kind, Tactic::Kind::Strike) << "high enough to fight on";
    EXPECT_FALSE(tactic.mayRest) << "a rest would drop it in";
    EXPECT_GT(tactic.away.y, 0.5f) << "the hover drives up";
    view.hip.y = 4.5f;
    EXPECT_TRUE(ChooseTactic(view).mayRest) << "far above it, a short drop is harmless";
}

}  // namespace

namespace {

TEST(AutoplayDetour, ASawOnTheWayIsPassedOverAndNotThroughOrAroundTheBack) {
    BattleView view = WithFoe({});  // foe's head at (-4, 1.6)
    // The saw's edge is 0.8 m from the hip, too far for an evade, but the straight line to the
    // foe's head passes about 0.2 m from its centre, inside the 0.5 m radius.
    view.saws = {{{-1.3f, 1, 0}, 0.5f}};
    Tactic tactic = ChooseTactic(view);
    ASSERT_EQ(tactic.kind, Tactic::Kind::Detour);
    EXPECT_GT(tactic.away.y, 0.5f) << "up over the blade";
    EXPECT_LT(tactic.away.x, 0) << "and on toward the foe";

    // From here the line to the head clears the saw's centre by about 1.8 m.
    view.hip = {-0.5f, 3.5f, 0};  // already over it: strike down
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Strike);

    view.hip = kHip;
    view.saws = {{{3, 1, 0}, 0.5f}};  // behind the fighter: not on the way
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Strike);
    view.saws = {{{-1, -2, 0}, 0.5f}};  // well below the way
    EXPECT_EQ(ChooseTactic(view).kind, Tactic::Kind::Strike);
}

}  // namespace

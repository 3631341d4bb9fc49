// What the bot strikes at, among real enemies built from data (the nearest live one's head, its torso once
// the head is gone, nothing when every enemy is dead), and its strike cycle killing each shipped enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "app/AutoplayBot.h"
#include "tests/game/gameplay/enemy/EnemyTestKit.h"

namespace {

using namespace EnemyTest;
using Jointblade::AutoplayBot;

class AutoplayTargetTest : public EnemyFixture {};

TEST_F(AutoplayTargetTest, TheNearestLiveEnemysHeadThenItsTorsoThenNothing) {
    BloodPool();
    Floor();
    Enemy::EnemyFacade* near = Spawn("test/enemy/SixParts", {-3, 0, 0});
    Enemy::EnemyFacade* far = Spawn("test/enemy/SixParts", {5, 0, 0});
    ASSERT_TRUE(near && far);
    loop->RunFrames(1);
    const Vector3 hip{0, 1, 0};
    Vector3 aim;

    ASSERT_TRUE(AutoplayBot::FindNearestEnemyHead(hip, aim));
    // The aim is the centre of mass of the head's body, not its transform. Exact equality holds
    // because no frame runs between the search and the check.
    EXPECT_EQ(aim, SegmentOf(near, "Head")->Rigidbody()->worldCenterOfMass())
        << "the nearer enemy's killing part";

    // Only the flag is set: the body still stands 3 m away, so the search has to skip it by
    // IsDeath and not by its absence.
    near->IsDeath = true;  // past the point of no return: no longer worth a strike
    ASSERT_TRUE(AutoplayBot::FindNearestEnemyHead(hip, aim));
    EXPECT_EQ(aim, SegmentOf(far, "Head")->Rigidbody()->worldCenterOfMass());

    // A destroyed part can still be looked up, as the next line does, so finding it proves
    // nothing: IsDestroy() is what tells that the head is gone.
    PartOf(far, "Head")->Destroy();
    ASSERT_TRUE(PartOf(far, "Head")->IsDestroy());
    ASSERT_TRUE(AutoplayBot::FindNearestEnemyHead(hip, aim));
    EXPECT_EQ(aim, SegmentOf(far, "Torso")->Rigidbody()->worldCenterOfMass())
        << "the part that cannot break off";

    far->IsDeath = true;
    EXPECT_FALSE(AutoplayBot::FindNearestEnemyHead(hip, aim));
}

struct Foe {
    const char* prefab;
    float x;
};

class AutoplayKillTest : public EnemyFixture, public ::testing::WithParamInterface<Foe> {};

// Joins the bot's target search to the steering by hand and feeds the test's joystick, so the
// fight is tried without the bot's menus and tactics.
TEST_P(AutoplayKillTest, TheStrikeCycleKillsAShippedEnemyBesideTheFighter) {
    BloodPool();
    GameObject* fighter = Fighter();
    Enemy::EnemyFacade* enemy =
        Spawn(std::string("prefabs/enemies/") + GetParam().prefab, {GetParam().x, 0, 0});
    ASSERT_TRUE(enemy);
    loop->RunFrames(1);
    Play();
    Rigidbody* weapon = Part<Rigidbody>(fighter, kWeapon);
    Transform* hip = fighter->transform()->Find(kHip);
    Jointblade::AutoplaySteering steering;
    int frames = 0;
    for (; frames < 60 * 6 && !enemy->IsDeath; ++frames) {
        // Asked anew each frame, because the enemy can move and its head may come off in the
        // fight. Finding no target ends the loop early and leaves the verdict to the check on
        // IsDeath.
        Vector3 aim;
        if (!AutoplayBot::FindNearestEnemyHead(hip->position(), aim)) break;
        const Transform* blade = weapon->transform();
        const auto c =
            steering.Step({blade->position(), blade->forward(), weapon->velocity(), aim}, 1.0f / 60);
        if (c.held)
            joystick->Hold(c.stick.x, c.stick.y);
        else
            joystick->Release();
        loop->RunFrames(1);
    }
    EXPECT_TRUE(enemy->IsDeath) << "within 6 s; health left " << enemy->HealthController()->CurrentHealth();
}

INSTANTIATE_TEST_SUITE_P(Foes, AutoplayKillTest,
                         ::testing::Values(Foe{"EnemyNeutral", -2.5f}, Foe{"EnemyNeutral", 2.5f},
                                           Foe{"EnemyMelee", -2.5f}, Foe{"EnemyMelee", 3.0f},
                                           Foe{"EnemyBoss", -3.0f}, Foe{"EnemyNeutral", -6.0f}),
                         [](const auto& info) {
                             // Test names must be unique and cannot hold a minus sign or a point,
                             // so the sign becomes a side and the distance is given in tenths of a
                             // metre: EnemyNeutral at -2.5 becomes EnemyNeutralLeft25.
                             const float x = info.param.x;
                             return std::string(info.param.prefab) + (x < 0 ? "Left" : "Right") +
                                    std::to_string(static_cast<int>(std::abs(x) * 10));
                         });

}  // namespace

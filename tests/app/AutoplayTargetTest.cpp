// What the bot strikes at, among real enemies built from data: the nearest live one's head, its torso once
// the head is gone, and nothing when every enemy is dead.
#include <gtest/gtest.h>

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
    EXPECT_EQ(aim, PartOf(near, "Head")->transform()->position()) << "the nearer enemy's killing part";

    near->IsDeath = true;  // past the point of no return: no longer worth a strike
    ASSERT_TRUE(AutoplayBot::FindNearestEnemyHead(hip, aim));
    EXPECT_EQ(aim, PartOf(far, "Head")->transform()->position());

    PartOf(far, "Head")->Destroy();
    ASSERT_TRUE(PartOf(far, "Head")->IsDestroy());
    ASSERT_TRUE(AutoplayBot::FindNearestEnemyHead(hip, aim));
    EXPECT_EQ(aim, PartOf(far, "Torso")->transform()->position()) << "the part that cannot break off";

    far->IsDeath = true;
    EXPECT_FALSE(AutoplayBot::FindNearestEnemyHead(hip, aim));
}

}  // namespace

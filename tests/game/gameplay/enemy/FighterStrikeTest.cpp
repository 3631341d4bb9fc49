// The fighter's own blade, steered by the held joystick, against a shipped enemy on the real Bullet world and
// frame loop: a full-speed cut into the head kills through the headshot path (with the kill-cam when the
// camera allows one), and a slow nudge of the resting blade into the head does nothing at all.
#include "EnemyTestKit.h"
#include "engine/core/Time.h"
#include "game/gameplay/level/DamageEffectCharacter.h"

namespace EnemyTest {
namespace {

constexpr const char* kHead = "Body/Hip/Chest/Head";

class FighterStrikeTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        player = Fighter();
        ASSERT_TRUE(player);
        weapon = Part<Rigidbody>(player, kWeapon);
        ASSERT_TRUE(weapon);
        Play();
    }

    /// A shipped six-part enemy whose crown sits at a point, armed as a revive's level start arms it.
    Enemy::EnemyFacade* EnemyWithHeadAt(const Vector3& crown) {
        Enemy::EnemyFacade* enemy = Spawn("prefabs/enemies/EnemyNeutral");
        EXPECT_TRUE(enemy);
        if (!enemy) return nullptr;
        Transform* head = enemy->transform()->Find(kHead);
        const Vector3 offset = head->TransformPoint({0, 0.17f, 0}) - enemy->transform()->position();
        enemy->transform()->SetPosition(crown - offset);
        EventManager::Raise(EventName::LevelStart);
        return enemy;
    }

    /// Lets the fighter settle, puts a head 2.5 m to its right in the blade's path and holds the stick right.
    Enemy::EnemyFacade* SwingIntoAHead() {
        loop->RunFrames(60);
        const Vector3 w = weapon->worldCenterOfMass();
        Enemy::EnemyFacade* enemy = EnemyWithHeadAt({w.x - 2.5f, w.y + 0.1f, w.z});
        joystick->Hold(1, 0);
        for (int i = 0; i < 60 && enemy->BodyPartController()->IsAlive(); ++i)
            loop->RunFrames(1);
        return enemy;
    }

    GameObject* player = nullptr;
    Rigidbody* weapon = nullptr;
};

TEST_F(FighterStrikeTest, AFullSwingIntoTheHeadCutsItOffAndStartsTheKillCam) {
    const int headshots = Count(EventName::Headshots);
    const int hits = Count(EventName::HitsCount);
    const int deaths = Count(EventName::EnemyDeath);
    Enemy::EnemyFacade* enemy = SwingIntoAHead();
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(PartOf(enemy, kHead)->IsDestroy());
    EXPECT_TRUE(enemy->IsDeath);
    EXPECT_LE(enemy->HealthController()->CurrentHealth(), 0);
    EXPECT_GE(Seen(hits), 1);
    EXPECT_EQ(Seen(headshots), 1);
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_FALSE(camera->IsZoomEnable());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.006f, 1e-6f);
}

TEST_F(FighterStrikeTest, AHeadCutWhileTheKillCamCoolsDownIsAPlainDeathInNormalTime) {
    camera->StartCameraZoom();  // an earlier headshot: its slow motion runs out, its cooldown goes on
    for (int i = 0; i < 200 && Time::timeScale() < 1; ++i)
        loop->RunFrames(1);
    ASSERT_FLOAT_EQ(Time::timeScale(), 1);
    ASSERT_FALSE(camera->IsZoomEnable());
    const int headshots = Count(EventName::Headshots);
    const int deaths = Count(EventName::EnemyDeath);
    Enemy::EnemyFacade* enemy = SwingIntoAHead();
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(PartOf(enemy, kHead)->IsDestroy());
    EXPECT_TRUE(enemy->IsDeath);
    EXPECT_EQ(Seen(headshots), 0);
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(FighterStrikeTest, ASlowNudgeOfTheRestingBladeIntoAHeadDoesNothingAtAll) {
    BloodPool();
    loop->RunFrames(90);
    const Vector3 rest = weapon->worldCenterOfMass();
    Enemy::EnemyFacade* enemy = EnemyWithHeadAt({rest.x - 0.45f, rest.y, rest.z});
    ASSERT_TRUE(enemy);
    auto* touched = enemy->transform()->Find(kHead)->gameObject()->AddComponent<ImpactMeter>();
    const int hits = Count(EventName::HitsCount);
    const int blood = ObjectPool::Find("BloodExplosion")->CountInactive();
    auto* flash = enemy->GetComponentInChildren<Game::Gameplay::Level::DamageEffectCharacter>(true);
    ASSERT_TRUE(flash);
    joystick->Hold(0.15f, 0);  // a nudge toward the head
    bool flashed = false;
    for (int i = 0; i < 60; ++i) {
        loop->RunFrames(1);
        flashed = flashed || flash->IsDamageEffectPlay();
    }
    ASSERT_GT(touched->hits, 0) << "the blade reached the head";
    EXPECT_LT(touched->strongest, 5.0f);
    EXPECT_FLOAT_EQ(enemy->HealthController()->CurrentHealth(), 100);
    EXPECT_EQ(Seen(hits), 0);
    EXPECT_TRUE(enemy->BodyPartController()->IsEnableApplyDamage()) << "no immunity either";
    EXPECT_FALSE(flashed);
    EXPECT_EQ(ObjectPool::Find("BloodExplosion")->CountInactive(), blood) << "no blood";
    EXPECT_EQ(Broken(enemy), 0);
}

}  // namespace
}  // namespace EnemyTest

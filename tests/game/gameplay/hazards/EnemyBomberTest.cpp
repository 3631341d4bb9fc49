// Bombers blow up 3 s after their death: every part breaks off, the blast pushes and hurts everything near
// the hip by damage over distance and sets off barrels right next to it, and only then does the kill count.
#include "HazardTestKit.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Timer.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;
using Game::Gameplay::Level::ExplosiveBarrel;

class EnemyBomberTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        player = Fighter();  // at the origin, out of reach of every blast below
        ASSERT_TRUE(player);
    }

    /// A bomber standing on the floor at (x, 0, z), its hip 1 m up.
    Enemy::EnemyBomber* Bomber(float x, float z = 0) {
        Enemy::EnemyFacade* facade = Spawn("test/hazards/Bomber", {x, 0, z}, nullptr);
        return facade ? dynamic_cast<Enemy::EnemyBomber*>(facade->Type()) : nullptr;
    }

    /// Kills a bomber through its head.
    static void Kill(Enemy::EnemyBomber* bomber) {
        Part<Enemy::EnemyRagdollCollider>(bomber->gameObject(), "Head")->ApplyDamage(1000);
    }

    /// A barrel on the floor whose centre lies at a distance from the hip, along +z or -z.
    ExplosiveBarrel* BarrelNear(Enemy::EnemyBomber* bomber, float distance, float side) {
        const Vector3 hip = bomber->RootBone()->position();
        const float drop = hip.y - 0.45f;
        const float along = std::sqrt(distance * distance - drop * drop);
        GameObject* go = Build("prefabs/hazards/ExplosiveBarrel", {hip.x, 0.45f, hip.z + side * along});
        return go ? go->GetComponent<ExplosiveBarrel>() : nullptr;
    }
};

TEST_F(EnemyBomberTest, ItBlowsUpThreeSecondsAfterItsDeathAndOnlyThenCountsAsKilled) {
    Enemy::EnemyBomber* bomber = Bomber(-8);
    ASSERT_TRUE(bomber);
    Play();  // enemies can be hurt from the level's start
    loop->RunFrames(2);
    int deaths = 0;
    Korvel::EventManager::Subscribe(Korvel::EventName::EnemyDeath, [&deaths] { ++deaths; });
    Kill(bomber);
    EXPECT_TRUE(bomber->IsExploded());
    auto* timer = bomber->GetComponentInChildren<Game::Gameplay::Level::Timer>(true);
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->Content()->activeInHierarchy());
    EXPECT_TRUE(Part<ParticleSystem>(bomber->gameObject(), "Fuse")->isPlaying());
    auto* arm = Part<Enemy::EnemyBodyPart>(bomber->gameObject(), "ArmLeft");

    loop->RunSeconds(2.9);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(arm->IsDestroy());
    loop->RunSeconds(0.15);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(arm->IsDestroy());
    EXPECT_TRUE(Part<Enemy::EnemyBodyPart>(bomber->gameObject(), "ArmRight")->IsDestroy());
    EXPECT_FALSE(Part<ParticleSystem>(bomber->gameObject(), "Fuse")->isEmitting());

    // It goes off once: the sequence started again ends at once, lighting no fuse.
    bomber->StartRoutine(bomber->ExplosionSeq());
    EXPECT_FALSE(Part<ParticleSystem>(bomber->gameObject(), "Fuse")->isEmitting());
}

TEST_F(EnemyBomberTest, ASegmentHalfAMetreFromTheHipTakesFortyAndOneAtFourTakesFive) {
    struct Case {
        float distance, damage;
    };
    const Case cases[] = {{0.5f, 40}, {4.0f, 5}};
    std::vector<Enemy::EnemyBomber*> bombers = {Bomber(-10), Bomber(10)};  // 20 m apart
    Play();
    loop->RunFrames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Enemy::EnemyBomber* bomber = bombers[i];
        PlayerRagdollCollider* segment =
            Segment(bomber->RootBone()->position() + Vector3(0, 0, -c.distance), false, false);
        segment->Rigidbody()->SetIsKinematic(true);  // held at its distance whatever the bomber's parts do
        Kill(bomber);
        loop->RunSeconds(2.9);
        const float before = Health()->CurrentHealth();
        loop->RunSeconds(0.15);
        EXPECT_NEAR(before - Health()->CurrentHealth(), c.damage, 1e-3f) << "at " << c.distance;
        Destroy(segment->gameObject());
    }
}

TEST_F(EnemyBomberTest, ABarrelPointEightFromTheHipGoesOffAndOneAtOnePointFiveIsOnlyPushed) {
    Enemy::EnemyBomber* bomber = Bomber(12);
    ASSERT_TRUE(bomber);
    ExplosiveBarrel* near = BarrelNear(bomber, 0.8f, -1);
    ExplosiveBarrel* far = BarrelNear(bomber, 1.5f, +1);
    ASSERT_TRUE(near && far);
    Play();
    loop->RunFrames(5);
    const Vector3 farAt = far->transform()->position();
    Kill(bomber);
    loop->RunSeconds(2.9);
    EXPECT_FALSE(near->IsExploded());
    loop->RunSeconds(0.15);
    EXPECT_TRUE(near->IsExploded());
    EXPECT_FALSE(far->IsExploded());
    EXPECT_GT((far->transform()->position() - farAt).magnitude(), 0.01f);
}

}  // namespace
}  // namespace HazardTest

// Explosive barrels: set off only by a hit above their limit, a three-second countdown, a blast that pushes
// what is in reach, hurts each body segment by damage over distance and sets off barrels right next to it.
#include "HazardTestKit.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/level/ExplosionBlast.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Timer.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;
using Game::Gameplay::Level::ExplosiveBarrel;
using Game::Gameplay::Level::Timer;

class ExplosiveBarrelTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        player = Fighter();  // at the origin, well out of every blast below
        ASSERT_TRUE(player);
        Play();
    }

    /// A barrel standing on the floor with its centre at (x, 0.45, z).
    ExplosiveBarrel* Barrel(float x, float z = 0) {
        GameObject* go = Build("prefabs/hazards/ExplosiveBarrel", {x, 0.45f, z});
        return go ? go->GetComponent<ExplosiveBarrel>() : nullptr;
    }

    /// Barrels stand in a lane well clear of the fighter.
    static constexpr float kLane = 12;
};

TEST_F(ExplosiveBarrelTest, OnlyAHitStrongerThanThirtySetsItOff) {
    ExplosiveBarrel* armed = Barrel(kLane);
    ExplosiveBarrel* struck = Barrel(kLane, 2.5f);
    loop->RunFrames(5);  // standing still on the floor
    ASSERT_FALSE(armed->IsExploded());
    GameObject* stone = Crate("Stone", {kLane - 6, 0.2f, -2});
    armed->OnCollisionEnter(Hit(stone, 30.0f));
    struck->OnCollisionEnter(Hit(stone, 30.1f));
    EXPECT_FALSE(armed->IsExploded());
    EXPECT_TRUE(struck->IsExploded());
    // The countdown shows over the struck barrel only.
    auto countdownShown = [](ExplosiveBarrel* barrel) {
        auto* timer = barrel->GetComponentInChildren<Timer>(true);
        return timer && timer->Content() && timer->Content()->activeInHierarchy();
    };
    EXPECT_TRUE(countdownShown(struck));
    EXPECT_FALSE(countdownShown(armed));

    // Hits during the countdown change nothing; the blast comes 3 s after the first.
    loop->RunSeconds(1.5);
    struck->OnCollisionEnter(Hit(stone, 100));
    loop->RunSeconds(1.45);
    EXPECT_FALSE(struck->gameObject()->destroyQueued());
    Handle<GameObject> gone = struck->gameObject();
    loop->RunSeconds(0.1);
    EXPECT_FALSE(gone);
}

TEST_F(ExplosiveBarrelTest, ARammingCrateSetsItOffAndAGentleOneDoesNot) {
    ExplosiveBarrel* rammed = Barrel(kLane);
    ExplosiveBarrel* touched = Barrel(kLane, 2.5f);
    loop->RunFrames(5);
    Crate("Ram", {kLane - 2, 0.45f, 0}, 20, 0.4f, false)->GetComponent<Rigidbody>()->SetVelocity({12, 0, 0});
    Crate("Nudge", {kLane - 1, 0.45f, 2.5f}, 1, 0.4f, false)
        ->GetComponent<Rigidbody>()
        ->SetVelocity({1, 0, 0});
    loop->RunFrames(60);
    EXPECT_TRUE(rammed->IsExploded());
    EXPECT_FALSE(touched->IsExploded());
}

TEST_F(ExplosiveBarrelTest, ABarrelPointNineAwayChainsAndOneOnePointTwoAwayIsOnlyPushed) {
    ExplosiveBarrel* first = Barrel(kLane);
    ExplosiveBarrel* near = Barrel(kLane + 0.9f);
    ExplosiveBarrel* far = Barrel(kLane - 1.2f);
    loop->RunFrames(5);
    const Vector3 farAt = far->transform()->position();
    Handle<GameObject> firstObject = first->gameObject();
    Handle<GameObject> nearObject = near->gameObject();
    first->Explode();
    loop->RunSeconds(3.05);
    ASSERT_FALSE(firstObject);
    EXPECT_TRUE(near->IsExploded());  // counting down its own 3 s
    EXPECT_FALSE(far->IsExploded());
    EXPECT_GT((far->transform()->position() - farAt).magnitude(), 0.01f);  // pushed away

    loop->RunSeconds(2.9);
    EXPECT_TRUE(nearObject);
    loop->RunSeconds(0.15);
    EXPECT_FALSE(nearObject);
    loop->RunSeconds(1);
    EXPECT_FALSE(far->IsExploded());
}

TEST_F(ExplosiveBarrelTest, EachSegmentInReachTakesDamageOverItsDistance) {
    ExplosiveBarrel* barrel = Barrel(kLane);
    loop->RunFrames(5);
    const Vector3 centre = barrel->transform()->position();
    const Vector3 offsets[] = {{2, 0, 0}, {-2, 0, 0}, {0, 0, 2}, {0, 0, -2}};
    for (const Vector3& offset : offsets)
        Segment(centre + offset, false, false);
    Segment(centre + Vector3(0, 0, 6), false, false);  // beyond the radius of 5: untouched
    const float before = Health()->CurrentHealth();
    barrel->PhysicExplode();
    EXPECT_NEAR(before - Health()->CurrentHealth(), 4 * barrel->BarrelDamage() / 2, 1e-3f);  // 40
}

TEST_F(ExplosiveBarrelTest, AnEnemyInReachLosesEachOfItsSegmentsShare) {
    ExplosiveBarrel* barrel = Barrel(kLane);
    auto* enemy = Spawn("test/hazards/Shooter", {kLane, 0, 4}, nullptr);  // every segment about 4 m away
    ASSERT_TRUE(enemy);
    Play();  // enemies can be hurt from the level's start
    loop->RunFrames(5);
    const Vector3 centre = barrel->transform()->position();
    float expected = 0;
    for (auto* segment : enemy->gameObject()->GetComponentsInChildren<Enemy::EnemyRagdollCollider>())
        expected += barrel->BarrelDamage() / (segment->Rigidbody()->position() - centre).magnitude();
    const float before = enemy->HealthController()->CurrentHealth();
    barrel->PhysicExplode();
    EXPECT_NEAR(before - enemy->HealthController()->CurrentHealth(), expected, 1e-3f);
    EXPECT_GT(expected, 15);  // four segments' shares, yet too little to break a part
}

TEST_F(ExplosiveBarrelTest, ASegmentAtTheVeryCentreTakesAFiniteShare) {
    ExplosiveBarrel* barrel = Barrel(kLane);
    loop->RunFrames(5);
    PlayerRagdollCollider* inside = Segment(barrel->transform()->position(), false, false);
    inside->Rigidbody()->SetIsKinematic(true);
    const float before = Health()->CurrentHealth();
    barrel->PhysicExplode();
    const float lost = before - Health()->CurrentHealth();
    EXPECT_TRUE(std::isfinite(lost));
    EXPECT_NEAR(lost, barrel->BarrelDamage() / Game::Gameplay::Level::kMinBlastDistance, 1e-2f);
}

}  // namespace
}  // namespace HazardTest

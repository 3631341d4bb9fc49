// Shooters fire a pooled shot at their target every 2 to 4 s from each level start until the level ends or
// they die; a gun dropped with a lost arm goes on firing from where it lies.
#include <set>

#include "HazardTestKit.h"
#include "engine/assets/ObjectPool.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/Projectile.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;

class EnemyShooterTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        Floor();
        ASSERT_TRUE(Build("prefabs/hazards/projectiles/ProjectilePools"));
        // A target high in the empty sky: shots never hit anything, so none goes back to its pool and
        // every shot stays countable.
        target = GameObject::Create("Target")->transform();
        target->SetPosition({0, 60, -60});
        enemy = Spawn("test/hazards/Shooter", {0, 0, 0}, target);
        ASSERT_TRUE(enemy);
        shooter = dynamic_cast<Enemy::EnemyShooter*>(enemy->Type());
        ASSERT_TRUE(shooter && shooter->Weapon());
        loop->RunFrames(1);
    }

    /// Runs frames for a span, noting the game time and start point of every new shot.
    void Watch(double seconds) {
        const double end = Time::time() + seconds;
        while (Time::time() < end) {
            loop->RunFrames(1);
            // A shot that hit something goes back to its pool and may be fired again, so a shot is new
            // when its object was not out in the previous frame.
            std::set<uint32_t> out;
            for (Enemy::Projectile* shot : world->FindObjectsOfType<Enemy::Projectile>()) {
                out.insert(shot->Id().index);
                if (flying.count(shot->Id().index)) continue;
                shotTimes.push_back(Time::time());
                shotFrom.push_back(shot->transform()->position());
                muzzleAt.push_back(shooter->Weapon()->SpawnPoint()->position());
                lastShot = shot;
            }
            flying = std::move(out);
        }
    }

    /// Checks every gap between consecutive shots from index first on.
    void ExpectGapsWithinCooldown(size_t first) {
        for (size_t i = first + 1; i < shotTimes.size(); ++i) {
            const double gap = shotTimes[i] - shotTimes[i - 1];
            EXPECT_GE(gap, shooter->MinCooldown() - 1 / 60.0) << "shot " << i;
            EXPECT_LE(gap, shooter->MaxCooldown() + 1 / 60.0) << "shot " << i;
        }
    }

    Transform* target = nullptr;
    Enemy::EnemyFacade* enemy = nullptr;
    Enemy::EnemyShooter* shooter = nullptr;
    std::set<uint32_t> flying;
    std::vector<double> shotTimes;
    std::vector<Vector3> shotFrom, muzzleAt;
    Handle<Enemy::Projectile> lastShot;
};

TEST_F(EnemyShooterTest, FiresEveryTwoToFourSecondsFromLevelStartUntilTheLevelEnds) {
    Watch(5);
    EXPECT_TRUE(shotTimes.empty()) << "no shot before the level starts";
    const double start = Time::time();
    Play();  // LevelStart
    EXPECT_TRUE(shooter->IsAttacking());
    Watch(20);
    ASSERT_GE(shotTimes.size(), 5u);
    EXPECT_LE(shotTimes.size(), 11u);
    EXPECT_GE(shotTimes[0] - start, 2 - 1 / 60.0);
    EXPECT_LE(shotTimes[0] - start, 4 + 1 / 60.0);
    ExpectGapsWithinCooldown(0);
    // Each shot leaves the muzzle at the gun's speed, straight at the target.
    Enemy::Projectile* last = lastShot.Get();
    ASSERT_TRUE(last);
    const Vector3 aim = (target->position() - shotFrom.back()).normalized();
    EXPECT_NEAR(Vector3::Dot(last->Rigidbody()->velocity().normalized(), aim), 1, 1e-3f);
    EXPECT_NEAR(last->Rigidbody()->velocity().magnitude(), shooter->Weapon()->ProjectileVelocity(), 1e-3f);

    state->SetGameState(Korvel::GameState::LevelComplete);
    EXPECT_FALSE(shooter->IsAttacking());
    const size_t fired = shotTimes.size();
    Watch(10);
    EXPECT_EQ(shotTimes.size(), fired);

    // A revive's start fires again, as one routine (two starts in a row never double the rate).
    Play();
    Play();
    Watch(16);
    EXPECT_GE(shotTimes.size(), fired + 4);
    ExpectGapsWithinCooldown(fired);
}

TEST_F(EnemyShooterTest, ADroppedGunKeepsFiringFromWhereItLiesUntilTheShooterDies) {
    Play();
    Watch(4.1);
    ASSERT_GE(shotTimes.size(), 1u);
    EXPECT_LT((shotFrom.back() - muzzleAt.back()).magnitude(), 1e-3f);
    const Vector3 held = shooter->Weapon()->SpawnPoint()->position();

    // Enough damage on the right arm to break it off, not to kill.
    Part<Enemy::EnemyRagdollCollider>(enemy->gameObject(), "ArmRight")->ApplyDamage(30);
    ASSERT_TRUE(Part<Enemy::EnemyBodyPart>(enemy->gameObject(), "ArmRight")->IsDestroy());
    EXPECT_FALSE(shooter->Weapon()->Joint());
    EXPECT_TRUE(shooter->IsAttacking());
    const size_t before = shotTimes.size();
    Watch(9);
    ASSERT_GE(shotTimes.size(), before + 2);
    EXPECT_GT((shooter->Weapon()->SpawnPoint()->position() - held).magnitude(), 0.5f) << "the gun fell";
    for (size_t i = before; i < shotTimes.size(); ++i)
        EXPECT_LT((shotFrom[i] - muzzleAt[i]).magnitude(), 1e-3f) << "fired from the muzzle, shot " << i;

    // Death stops it for good.
    Part<Enemy::EnemyRagdollCollider>(enemy->gameObject(), "Head")->ApplyDamage(1000);
    EXPECT_FALSE(shooter->IsAttacking());
    const size_t fired = shotTimes.size();
    Watch(2.5);  // the enemy is removed 3 s after its death
    EXPECT_EQ(shotTimes.size(), fired);
}

}  // namespace
}  // namespace HazardTest

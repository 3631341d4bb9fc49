// Pooled enemy shots: a plain one sticks in what it hits and goes back after 1 to 3 s, an explosive one
// bursts, hurts one part of the fighter within 1 m by damage over distance and goes back after 2 s, and a
// shot that never hits anything stays out for good.
#include "HazardTestKit.h"
#include "engine/assets/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/Projectile.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Characters::Enemy::Projectile;

class ProjectileTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        player = Fighter();
        ASSERT_TRUE(player);
        Play();
        ASSERT_TRUE(Build("prefabs/hazards/projectiles/ProjectilePools"));
        loop->RunFrames(1);
    }

    /// Fires a shot of the named pool from a point with a velocity.
    Projectile* Fire(const std::string& pool, const Vector3& from, const Vector3& velocity) {
        GameObject* go = ObjectPool::Take(pool, from, Quaternion::identity());
        EXPECT_TRUE(go);
        if (!go) return nullptr;
        auto* shot = go->GetComponent<Projectile>();
        shot->Rigidbody()->SetVelocity(velocity);
        return shot;
    }

    /// Runs frames until the shot has hit something (at most a second); false when it never did.
    bool UntilHit(Projectile* shot) {
        for (int i = 0; i < 60 && !shot->IsCollided(); ++i)
            loop->RunFrames(1);
        return shot->IsCollided();
    }

    /// Whether the shot is back, waiting in the pool it came from.
    static bool InPool(Projectile* shot, const std::string& pool) {
        ObjectPool* p = ObjectPool::Find(pool);
        return p && !shot->gameObject()->activeSelf() && shot->transform()->parent() == p->transform();
    }

    /// A static wall standing across the z axis at z.
    GameObject* Wall(float z) { return Floor("Wall", {kLane, 3, z}, {4, 4, 0.2f}); }

    /// Shots fly along a lane well clear of the fighter standing at the origin.
    static constexpr float kLane = 10;
};

TEST_F(ProjectileTest, APlainShotSticksInTheSegmentItHitsAndDealsItsDamage) {
    PlayerRagdollCollider* segment = Segment({kLane, 3, 2}, false, false);
    const float before = Health()->CurrentHealth();
    Projectile* shot = Fire("EnemyBullet", {kLane, 3, 4}, {0, 0, -10});
    ASSERT_TRUE(shot && !shot->Explosive());
    ASSERT_TRUE(UntilHit(shot));
    const double hitAt = Time::time();
    EXPECT_FLOAT_EQ(before - Health()->CurrentHealth(), shot->Damage());
    EXPECT_EQ(shot->transform()->parent(), segment->transform());
    EXPECT_TRUE(shot->Rigidbody()->isKinematic());
    EXPECT_FALSE(shot->GetComponent<Collider>()->enabled());

    // It stays in the wound while the segment flies off.
    const Vector3 offset = shot->transform()->position() - segment->transform()->position();
    segment->Rigidbody()->SetVelocity({3, 0, 0});
    loop->RunFrames(20);
    EXPECT_GT(segment->transform()->position().x, kLane + 0.5f);
    EXPECT_LT((shot->transform()->position() - segment->transform()->position() - offset).magnitude(), 0.05f);
    // Later touches are no new hits.
    EXPECT_FLOAT_EQ(before - Health()->CurrentHealth(), shot->Damage());

    // It leaves the wound for its pool 1 to 3 s after the hit, and the segment keeps nothing of it.
    while (!InPool(shot, "EnemyBullet") && Time::time() - hitAt < 4)
        loop->RunFrames(1);
    ASSERT_TRUE(InPool(shot, "EnemyBullet"));
    EXPECT_GE(Time::time() - hitAt, 1.0 - 1 / 60.0);
    EXPECT_LE(Time::time() - hitAt, 3.0 + 1 / 60.0);
    EXPECT_FALSE(segment->GetComponentInChildren<Projectile>(true));
}

TEST_F(ProjectileTest, PlainShotsGoBackToTheirPoolOneToThreeSecondsAfterTheirHit) {
    Wall(0);
    std::vector<float> delays;
    for (int i = 0; i < 6; ++i) {
        Projectile* shot = Fire("EnemyBullet", {kLane, 3, 2}, {0, 0, -10});
        ASSERT_TRUE(UntilHit(shot));
        EXPECT_EQ(shot->transform()->parent()->gameObject()->name(), "Wall");  // stuck in what it hit
        const double hitAt = Time::time();
        while (!InPool(shot, "EnemyBullet") && Time::time() - hitAt < 4)
            loop->RunFrames(1);
        ASSERT_TRUE(InPool(shot, "EnemyBullet"));
        delays.push_back(static_cast<float>(Time::time() - hitAt));
    }
    for (float d : delays) {
        EXPECT_GE(d, 1.0f - 1 / 60.0f);
        EXPECT_LE(d, 3.0f + 1 / 60.0f);
    }
    EXPECT_NE(*std::min_element(delays.begin(), delays.end()),
              *std::max_element(delays.begin(), delays.end()));
    // Taken again, a returned shot is armed and flying.
    Projectile* again = Fire("EnemyBullet", {kLane, 3, 2}, {0, 0, -10});
    EXPECT_FALSE(again->IsCollided());
    EXPECT_FALSE(again->Rigidbody()->isKinematic());
    EXPECT_TRUE(again->GetComponent<Collider>()->enabled());
}

TEST_F(ProjectileTest, AShellBurstingWithNoSegmentWithinOneMetreHurtsNobodyAndGoesBackAfterTwoSeconds) {
    Segment({kLane, 3, -1.2f}, false, false);  // behind the wall, 1.2 m from the point of impact
    Wall(0);
    const float before = Health()->CurrentHealth();
    Projectile* shot = Fire("EnemyShell", {kLane, 3, 2}, {0, 0, -10});
    ASSERT_TRUE(shot && shot->Explosive());
    ASSERT_TRUE(UntilHit(shot));
    const double hitAt = Time::time();
    EXPECT_FLOAT_EQ(Health()->CurrentHealth(), before);
    EXPECT_FALSE(shot->GetComponentInChildren<MeshRenderer>()->enabled());
    EXPECT_TRUE(shot->transform()->Find("Flash")->gameObject()->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(shot->Rigidbody()->isKinematic());
    loop->RunSeconds(1.95 - (Time::time() - hitAt));
    EXPECT_FALSE(InPool(shot, "EnemyShell"));
    loop->RunSeconds(0.1);
    EXPECT_TRUE(InPool(shot, "EnemyShell"));
    EXPECT_FLOAT_EQ(Health()->CurrentHealth(), before);
}

TEST_F(ProjectileTest, AShellHurtsOneSegmentWithinOneMetreByDamageOverDistance) {
    Wall(0);
    PlayerRagdollCollider* nearer = Segment({kLane + 0.45f, 3, 0.5f}, false, false);
    PlayerRagdollCollider* farther = Segment({kLane - 0.6f, 3, 0.5f}, false, false);
    const float before = Health()->CurrentHealth();
    Projectile* shot = Fire("EnemyShell", {kLane, 3, 2}, {0, 0, -10});
    ASSERT_TRUE(UntilHit(shot));
    const Vector3 at = shot->transform()->position();
    const float toNearer = shot->Damage() / (nearer->Rigidbody()->position() - at).magnitude();
    const float toFarther = shot->Damage() / (farther->Rigidbody()->position() - at).magnitude();
    const float lost = before - Health()->CurrentHealth();
    const bool one = std::abs(lost - toNearer) < 0.5f || std::abs(lost - toFarther) < 0.5f;
    EXPECT_TRUE(one) << "lost " << lost << ", shares " << toNearer << " and " << toFarther;
}

TEST_F(ProjectileTest, AShotThatNeverHitsIsNeverReturned) {
    ObjectPool* pool = ObjectPool::Find("EnemyBullet");
    ASSERT_TRUE(pool);
    const int waiting = pool->CountInactive();
    Projectile* shot = Fire("EnemyBullet", {kLane, 20, 0}, {0, 10, 0});  // up into empty sky
    loop->RunSeconds(10);
    EXPECT_FALSE(shot->IsCollided());
    EXPECT_TRUE(shot->gameObject()->activeSelf());
    EXPECT_EQ(pool->CountInactive(), waiting - 1);
}

}  // namespace
}  // namespace HazardTest

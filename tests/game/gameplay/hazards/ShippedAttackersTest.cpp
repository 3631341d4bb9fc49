// The shipped shooter and bomber prefabs against the real fighter: the shooter's shots leave its gun and
// land on the fighter, the bomber's blast breaks it apart and hurts the fighter standing near.
#include "HazardTestKit.h"
#include "engine/assets/ObjectPool.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyBomber.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/enemy/EnemyRangeWeapon.h"
#include "game/gameplay/enemy/EnemyShooter.h"
#include "game/gameplay/enemy/Projectile.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;
using Enemy::DestructionType;

class ShippedAttackersTest : public HazardFixture {
protected:
    // Leaves the level unstarted, since each test builds its enemy first and calls Play() itself.
    // The fighter has to exist before its hip can be looked up, and the hip is what both tests
    // hand to Spawn.
    void SetUp() override {
        HazardFixture::SetUp();
        player = Fighter();
        ASSERT_TRUE(player);
        hip = player->transform()->Find(kHip);
        ASSERT_TRUE(hip);
    }

    /// Whether a transform lies inside the fighter's tree.
    bool OnFighter(const Transform* t) const {
        // The walk starts at the transform itself, so the fighter's root counts as inside; a null
        // transform, or one whose parents run out first, gives false.
        for (; t; t = t->parent())
            if (t == player->transform()) return true;
        return false;
    }

    Transform* hip = nullptr;
};

TEST_F(ShippedAttackersTest, TheShootersShotsLeaveItsGunAndLandOnTheFighter) {
    ASSERT_TRUE(Build("prefabs/hazards/projectiles/ProjectilePools"));
    Enemy::EnemyFacade* enemy = Spawn("prefabs/enemies/EnemyShooter", {-3, 0, 0}, hip);
    ASSERT_TRUE(enemy);
    auto* shooter = dynamic_cast<Enemy::EnemyShooter*>(enemy->Type());
    ASSERT_TRUE(shooter && shooter->Weapon() && shooter->Weapon()->Joint());
    EXPECT_EQ(shooter->Weapon()->ProjectileName(), "EnemyBullet");
    Play();
    ObjectPool* pool = ObjectPool::Find("EnemyBullet");
    ASSERT_TRUE(pool);
    // Read before any frame runs after Play(), so the first drop in this count marks the first
    // shot taken from the pool.
    const int waiting = pool->CountInactive();
    // At most 242 frames, which is 4 s at 60 a second plus two spare. Stopping at the first shot
    // leaves a single projectile out for the search below.
    for (int i = 0; i < 4 * 60 + 2 && pool->CountInactive() == waiting; ++i)
        loop->RunFrames(1);
    ASSERT_EQ(pool->CountInactive(), waiting - 1) << "one shot within 4 s of the start";
    auto* shot = world->FindObjectOfType<Enemy::Projectile>();
    ASSERT_TRUE(shot);
    for (int i = 0; i < 60 && !shot->IsCollided(); ++i)
        loop->RunFrames(1);
    ASSERT_TRUE(shot->IsCollided());
    // A plain shot becomes a child of what it hits, so its parents tell where it landed; one stuck
    // in anything else fails here and prints that object's name.
    EXPECT_TRUE(OnFighter(shot->transform()))
        << "stuck in " << shot->transform()->parent()->gameObject()->name();
}

TEST_F(ShippedAttackersTest, TheBombersBlastBreaksItApartAndHurtsTheFighterNearIt) {
    Enemy::EnemyFacade* enemy = Spawn("prefabs/enemies/EnemyBomber", {3.5f, 0, 0}, hip);
    ASSERT_TRUE(enemy);
    auto* bomber = dynamic_cast<Enemy::EnemyBomber*>(enemy->Type());
    ASSERT_TRUE(bomber && bomber->RootBone());
    Play();
    loop->RunFrames(30);
    int deaths = 0;
    // Counting starts before the blow, so a death raised too early would show up in the check for
    // 0 below.
    Korvel::EventManager::Subscribe(Korvel::EventName::EnemyDeath, [&deaths] { ++deaths; });
    Part<Enemy::EnemyRagdollCollider>(enemy->gameObject(), "Body/Hip/Chest/Head")->ApplyDamage(1000);
    // Already true right after the fatal blow, although the damage and the death event come about
    // 3 s later.
    ASSERT_TRUE(bomber->IsExploded());
    const float before = Health()->CurrentHealth();
    // The two waits bracket the blast: nothing has happened at 2.9 s, everything has by 3.05 s.
    loop->RunSeconds(2.9);
    EXPECT_EQ(deaths, 0);
    EXPECT_FLOAT_EQ(Health()->CurrentHealth(), before);
    loop->RunSeconds(0.15);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(Health()->CurrentHealth(), before);
    // Checks both directions: breakable parts must be gone and indestructible ones must still be
    // there.
    for (Enemy::EnemyBodyPart* part : enemy->BodyPartController()->EnemyBodyParts())
        EXPECT_EQ(part->IsDestroy(), part->DestructionType() != DestructionType::Indestructible);
}

}  // namespace
}  // namespace HazardTest

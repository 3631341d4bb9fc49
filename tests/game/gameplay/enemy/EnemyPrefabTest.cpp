// The shipped enemies built from their data on the real physics and loop: six parts on one self-ignoring
// body that stands upright on its hip joint, dies and collapses; the melee enemy's arms and weapons; and the
// fighter's real swing landing on an enemy's head within the damage range while a slow touch stays under it.
#include <cmath>

#include "EnemyTestKit.h"
#include "engine/physics/Joint.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/EnemyDamagingCollider.h"
#include "game/gameplay/enemy/EnemyMelee.h"
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollController.h"
#include "game/gameplay/player/RagdollController.h"

namespace EnemyTest {
namespace {

using Game::Gameplay::Characters::Player::PlayerHealthController;

constexpr const char* kHip = "Body/Hip";
constexpr const char* kHead = "Body/Hip/Chest/Head";
constexpr const char* kArmRight = "Body/Hip/Chest/ArmRight";
constexpr const char* kArmLeft = "Body/Hip/Chest/ArmLeft";

class EnemyPrefabTest : public EnemyFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(EnemyPrefabTest, ItStandsUprightOnItsHipUntilItDiesAndThenCollapses) {
    Floor();
    Enemy::EnemyFacade* enemy = Spawn(std::string("prefabs/enemies/") + GetParam(), {2, 0, 0});
    ASSERT_TRUE(enemy);
    GameObject* root = enemy->gameObject();
    EXPECT_EQ(enemy->BodyPartController()->EnemyBodyParts().size(), 6u);
    const auto& segments =
        root->GetComponent<Game::Gameplay::Characters::EnemyRagdollController>()->RagdollColliders();
    EXPECT_GE(segments.size(), 7u);
    EXPECT_LE(segments.size(), 10u);
    for (auto* segment : segments) {
        EXPECT_EQ(segment->gameObject()->layer(), 8) << segment->name();
        EXPECT_TRUE(static_cast<Enemy::EnemyRagdollCollider*>(segment)->EnemyBodyPart()) << segment->name();
        EXPECT_EQ(static_cast<Enemy::EnemyRagdollCollider*>(segment)->ApplyDamageLayers(), 1 << kPlayerLayer);
    }
    EXPECT_TRUE(root->GetComponent<Game::Gameplay::Level::DamageEffectCharacter>());
    auto* bar = Part<Game::Gameplay::Characters::Player::HealthBarUI>(root, "HealthBar");
    ASSERT_TRUE(bar);

    Transform* hip = root->transform()->Find(kHip);
    Transform* head = root->transform()->Find(kHead);
    const Vector3 hipStart = hip->position();
    const float headStart = head->position().y;
    EventManager::Raise(EventName::LevelLoadingCompleted);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    Play();
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    loop->RunFrames(120);  // two seconds: it stays where it was placed, upright, head on top
    EXPECT_LT((hip->position() - hipStart).magnitude(), 0.1f);
    EXPECT_GT(head->position().y, headStart - 0.1f);
    EXPECT_GT(head->up().y, 0.95f);
    EXPECT_GT(hip->up().y, 0.95f);

    const int deaths = Count(EventName::EnemyDeath);
    SegmentOf(enemy, "Body/Hip/Chest")->ApplyDamage(enemy->HealthController()->MaxHealth());
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_TRUE(PartOf(enemy, kHead)->IsDestroy());
    loop->RunFrames(90);
    EXPECT_FALSE(hip->gameObject()->GetComponent<Joint>());
    EXPECT_LT(hip->position().y, hipStart.y - 0.4f);  // nothing holds it up any more
}

INSTANTIATE_TEST_SUITE_P(ShippedEnemies, EnemyPrefabTest,
                         ::testing::Values("EnemyMelee", "EnemyNeutral", "EnemyBoss"));

class EnemyMeleePrefabTest : public EnemyFixture {};

TEST_F(EnemyMeleePrefabTest, BreakingTheRightArmDisarmsOnlyTheRightSide) {
    Floor();
    Enemy::EnemyFacade* boss = Spawn("prefabs/enemies/EnemyBoss");
    ASSERT_TRUE(boss);
    auto* melee = dynamic_cast<Enemy::EnemyMelee*>(boss->Type());
    ASSERT_TRUE(melee && melee->WeaponLeft() && melee->WeaponRight());
    auto* fistRight = Part<Enemy::EnemyDamagingCollider>(boss->gameObject(), kArmRight);
    auto* fistLeft = Part<Enemy::EnemyDamagingCollider>(boss->gameObject(), kArmLeft);
    loop->RunFrames(1);
    EXPECT_FALSE(melee->WeaponRight()->IsActive());  // harmless before the level starts
    Play();
    EXPECT_TRUE(melee->WeaponRight()->IsActive() && melee->WeaponLeft()->IsActive());
    EXPECT_TRUE(fistRight->IsActive() && fistLeft->IsActive());
    // Down past the first step (300 / 6 = 50) with a blow on the right arm.
    SegmentOf(boss, kArmRight)->ApplyDamage(60);
    ASSERT_TRUE(PartOf(boss, kArmRight)->IsDestroy());
    EXPECT_FALSE(melee->WeaponRight()->IsActive());
    EXPECT_FALSE(fistRight->IsActive());
    EXPECT_TRUE(melee->WeaponLeft()->IsActive());
    EXPECT_TRUE(fistLeft->IsActive());
    Transform* dropped = melee->WeaponRight()->transform();
    const float held = dropped->position().y;
    loop->RunFrames(60);
    EXPECT_FALSE(dropped->gameObject()->GetComponent<Joint>());
    EXPECT_LT(dropped->position().y, held - 0.3f);  // it fell from the hand
    EXPECT_TRUE(melee->WeaponLeft()->Joint());
}

TEST_F(EnemyMeleePrefabTest, TheLeftWeaponStillHurtsTheFighterAfterTheRightArmIsGone) {
    GameObject* player = Fighter();
    Play();
    auto* health = player->GetComponent<PlayerHealthController>();
    Enemy::EnemyFacade* melee = Spawn("prefabs/enemies/EnemyBoss", {0, 0, 6});
    loop->RunFrames(1);
    Play();
    SegmentOf(melee, kArmRight)->ApplyDamage(60);
    auto* type = dynamic_cast<Enemy::EnemyMelee*>(melee->Type());
    ASSERT_TRUE(type);
    // A fighter segment thrown at the blade still in the left hand.
    auto hit = [&](Enemy::EnemyMeleeWeapon* weapon) {
        const Vector3 at = weapon->transform()->TransformPoint({0, 0.5f, 0});
        GameObject* go = Build("test/player/PlainSegment", at + Vector3{0, 0, 0.6f});
        auto* segment = go->GetComponent<Game::Gameplay::Characters::Player::PlayerRagdollCollider>();
        segment->_playerRagdollController =
            player->GetComponent<Game::Gameplay::Characters::Player::PlayerRagdollController>();
        segment->Rigidbody()->SetUseGravity(false);
        segment->Rigidbody()->SetVelocity({0, 0, -8});
        const float before = health->CurrentHealth();
        loop->RunFrames(10);
        Destroy(go);
        return before - health->CurrentHealth();
    };
    EXPECT_FALSE(type->WeaponRight()->IsActive());
    EXPECT_GT(hit(type->WeaponLeft()), 0);
}

class EnemyStrikeTest : public EnemyFixture {
protected:
    /// The fighter in play with an enemy whose head sits at a point; the head records how hard it is hit.
    ImpactMeter* EnemyHeadAt(const Vector3& head) {
        Enemy::EnemyFacade* enemy = Spawn("prefabs/enemies/EnemyNeutral");
        Transform* t = enemy->transform()->Find(kHead);
        const Vector3 offset = t->TransformPoint({0, 0.17f, 0}) - enemy->transform()->position();
        enemy->transform()->SetPosition(head - offset);
        return t->gameObject()->AddComponent<ImpactMeter>();
    }
};

TEST_F(EnemyStrikeTest, AFullSpeedSwingOnAnEnemysHeadLandsWithinTheDamageRange) {
    GameObject* player = Fighter();
    Rigidbody* weapon = Part<Rigidbody>(player, kWeapon);
    Play();
    loop->RunFrames(60);
    const Vector3 w = weapon->worldCenterOfMass();
    ImpactMeter* struck = EnemyHeadAt({w.x - 2.5f, w.y + 0.1f, w.z});
    joystick->Hold(1, 0);
    loop->RunFrames(60);
    EXPECT_GT(struck->hits, 0);
    EXPECT_GE(struck->strongest, 10.0f);
    EXPECT_LE(struck->strongest, 60.0f);
}

TEST_F(EnemyStrikeTest, ASlowTouchOnAnEnemysHeadStaysUnderTheLimit) {
    GameObject* player = Fighter();
    Rigidbody* weapon = Part<Rigidbody>(player, kWeapon);
    Play();
    loop->RunFrames(90);
    const Vector3 rest = weapon->worldCenterOfMass();
    ImpactMeter* touched = EnemyHeadAt({rest.x - 0.45f, rest.y, rest.z});
    joystick->Hold(0.15f, 0);  // a nudge toward the head (the stick's right is -x here)
    loop->RunFrames(60);
    EXPECT_GT(touched->hits, 0);
    EXPECT_LT(touched->strongest, 5.0f);
}

}  // namespace
}  // namespace EnemyTest

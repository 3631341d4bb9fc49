// How hits become damage on an enemy, through the real physics and loop: player strikes judged by impulse
// against the limit, the immunity after each strike, parts breaking off at their health steps, death by a
// head or at zero, and nothing at all before the level starts.
#include "EnemyTestKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/enemy/SeparatedPart.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace EnemyTest {
namespace {

using Game::Gameplay::Characters::Player::RageModeController;
using Game::Upgrades::UpgradeStatsSystem;

class EnemyDamageTest : public EnemyFixture {
protected:
    void Make(const Vector3& at = {}) {
        enemy = Spawn("test/enemy/SixParts", at);
        ASSERT_TRUE(enemy);
        health = enemy->HealthController();
        parts = enemy->BodyPartController();
        loop->RunFrames(1);
    }
    /// Throws a player body at a segment and runs until it has landed: it starts far enough to gather its
    /// speed over a step or two, and near enough that no step carries it through the segment.
    void Strike(const std::string& segment, float speed) {
        const Vector3 at = SegmentOf(enemy, segment)->transform()->position();
        Throw(at, at + Vector3{0, 0, 0.25f + speed * 0.03f}, speed);
        loop->RunFrames(4);
    }

    Enemy::EnemyFacade* enemy = nullptr;
    Enemy::EnemyHealthController* health = nullptr;
    Enemy::EnemyBodyPartController* parts = nullptr;
};

TEST_F(EnemyDamageTest, PartsBreakOffAtEightyThreeSixtySevenAndThirtyThreeAndThenOnlyAtDeath) {
    Make();
    Play();
    EXPECT_NEAR(parts->DestructionBoundary(), 100.0f / 6, 1e-4f);
    const int deaths = Count(EventName::EnemyDeath);
    struct Step {
        const char* part;
        float damage;
        float health;
        int broken;
    } steps[] = {
        {"ArmLeft", 16, 84, 0},       // above 83.3
        {"Torso", 2, 82, 0},          // the torso never breaks, and the step stays where it was
        {"ArmLeft", 0.5f, 81.5f, 1},  // the first part below 83.3 that can break does
        {"LegLeft", 14.5f, 67, 1},    // above 66.7
        {"LegLeft", 1, 66, 2},       {"LegRight", 32, 34, 2},  // above 33.3
        {"LegRight", 1, 33, 3},      {"ArmRight", 30, 3, 3},   // no more steps: only death removes parts now
    };
    for (const Step& s : steps) {
        SegmentOf(enemy, s.part)->ApplyDamage(s.damage);
        EXPECT_FLOAT_EQ(health->CurrentHealth(), s.health) << s.part;
        EXPECT_EQ(Broken(enemy), s.broken) << s.part << " at " << s.health;
    }
    EXPECT_EQ(Seen(deaths), 0);
    SegmentOf(enemy, "ArmRight")->ApplyDamage(5);  // to -2: the hit part goes and the enemy dies
    EXPECT_TRUE(PartOf(enemy, "ArmRight")->IsDestroy());
    EXPECT_FALSE(parts->IsAlive());
    EXPECT_EQ(Seen(deaths), 1);
    SegmentOf(enemy, "Head")->ApplyDamage(50);  // the dead ignore every hit
    EXPECT_FLOAT_EQ(health->CurrentHealth(), -2);
    EXPECT_FALSE(PartOf(enemy, "Head")->IsDestroy());
}

TEST_F(EnemyDamageTest, ThePlayerStrikeLimitIsInclusiveAndTheDamageTwiceTheImpulse) {
    struct Case {
        float impulse, damage;
        int hits;
    } cases[] = {{4.9f, 0, 0}, {5.0f, 10, 1}, {7.5f, 15, 1}};
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "impulse " << c.impulse);
        Make({0, 0, z += 5});
        Play();
        const int hits = Count(EventName::HitsCount);
        Collision hit;
        hit.impulse = {0, c.impulse, 0};
        hit.contacts.resize(1);
        SegmentOf(enemy, "Torso")
            ->ApplyDamageFromPlayer(hit, Enemy::EnemyRagdollCollider::kPlayerStrikeValue);
        EXPECT_FLOAT_EQ(100 - health->CurrentHealth(), c.damage);
        EXPECT_EQ(Seen(hits), c.hits);
        EXPECT_EQ(parts->IsEnableApplyDamage(), c.hits == 0);  // only a counted strike starts the immunity
    }
}

TEST_F(EnemyDamageTest, AnEnemyOfOnlyIndestructiblePartsShedsNothingAndDiesAtZero) {
    enemy = Spawn("test/enemy/Armoured");
    ASSERT_TRUE(enemy);
    health = enemy->HealthController();
    Play();
    const int deaths = Count(EventName::EnemyDeath);
    for (const char* part : {"Head", "ArmLeft", "LegRight"})
        SegmentOf(enemy, part)->ApplyDamage(30);
    EXPECT_EQ(Broken(enemy), 0);
    EXPECT_EQ(Seen(deaths), 0);
    SegmentOf(enemy, "LegLeft")->ApplyDamage(10);  // exactly zero
    EXPECT_EQ(Broken(enemy), 0);
    EXPECT_EQ(Seen(deaths), 1);
}

TEST_F(EnemyDamageTest, ABrokenPartHidesItsSegmentsAndThrowsALoosePieceInTheEnemysColours) {
    Make();
    Play();
    Enemy::EnemyBodyPart* arm = PartOf(enemy, "ArmLeft");
    SegmentOf(enemy, "ArmLeft")->ApplyDamage(20);
    ASSERT_TRUE(arm->IsDestroy());
    Enemy::EnemyRagdollCollider* segment = SegmentOf(enemy, "ArmLeft");
    EXPECT_FALSE(segment->enabled());
    EXPECT_FALSE(segment->Collider()->enabled());
    EXPECT_FALSE(Part<SkinnedMeshRenderer>(enemy->gameObject(), "ArmLeft/Mesh")->enabled());
    Enemy::SeparatedPart* piece = arm->LastSeparatedPart();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->transform()->parent(), parts->transform());
    EXPECT_NEAR(piece->Rigidbody()->velocity().y, 5, 0.5f);
    for (ParticleSystem* drip : piece->ParticleSystems())
        EXPECT_EQ(drip->main().startColor, enemy->ParticleSystemsColor());
    EXPECT_EQ(Part<ParticleSystem>(enemy->gameObject(), "Head/Burst")->main().startColor,
              enemy->ParticleSystemsColor());
    arm->Destroy();  // never twice
    EXPECT_EQ(piece, arm->LastSeparatedPart());
}

TEST_F(EnemyDamageTest, AFastStrikeOnTheHeadKillsThroughTheHeadshotPath) {
    Make();
    BloodPool();
    Play();
    const int headshots = Count(EventName::Headshots);
    const int hits = Count(EventName::HitsCount);
    const int deaths = Count(EventName::EnemyDeath);
    Strike("Head", 20);
    EXPECT_EQ(Seen(hits), 1);
    EXPECT_TRUE(PartOf(enemy, "Head")->IsDestroy());
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);  // a head at its step takes the rest of the health
    EXPECT_EQ(Seen(headshots), 1);
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_FALSE(camera->IsZoomEnable());                               // the kill-cam runs
    EXPECT_EQ(ObjectPool::Find("BloodExplosion")->CountInactive(), 3);  // a burst where it landed
}

TEST_F(EnemyDamageTest, AHeadCutWhileTheZoomCoolsDownIsAPlainDeath) {
    Make();
    Play();
    camera->StartCameraZoom();
    ASSERT_FALSE(camera->IsZoomEnable());
    const int headshots = Count(EventName::Headshots);
    Strike("Head", 20);
    EXPECT_TRUE(PartOf(enemy, "Head")->IsDestroy());
    EXPECT_FALSE(parts->IsAlive());
    EXPECT_EQ(Seen(headshots), 0);
}

TEST_F(EnemyDamageTest, ASlowTouchBelowTheLimitDoesNothingAtAll) {
    Make();
    Play();
    const int hits = Count(EventName::HitsCount);
    Strike("Head", 2);
    EXPECT_EQ(Seen(hits), 0);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_TRUE(parts->IsEnableApplyDamage());  // no immunity either
}

TEST_F(EnemyDamageTest, AKillingBlowOnTheTorsoKnocksTheHeadOffButIsNoHeadshot) {
    Make();
    Play();
    SegmentOf(enemy, "Torso")->ApplyDamage(95);
    ASSERT_EQ(Broken(enemy), 0);
    const int headshots = Count(EventName::Headshots);
    const int deaths = Count(EventName::EnemyDeath);
    Strike("Torso", 20);
    EXPECT_LE(health->CurrentHealth(), 0);
    EXPECT_TRUE(PartOf(enemy, "Head")->IsDestroy());
    EXPECT_EQ(Broken(enemy), 1);
    EXPECT_EQ(Seen(headshots), 0);
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_TRUE(camera->IsZoomEnable());
}

TEST_F(EnemyDamageTest, AfterAStrikeTheWholeEnemyIgnoresHarmForAQuarterSecond) {
    Make();
    Play();
    const int hits = Count(EventName::HitsCount);
    Strike("LegLeft", 8);
    ASSERT_EQ(Seen(hits), 1);
    const float afterFirst = health->CurrentHealth();
    EXPECT_LT(afterFirst, 100);
    EXPECT_FALSE(parts->IsEnableApplyDamage());
    // 0.1 s after the first: a second strike and a blast are both ignored.
    loop->RunFrames(2);
    auto* second = SegmentOf(enemy, "LegRight")->gameObject()->AddComponent<ImpactMeter>();
    Strike("LegRight", 8);
    EXPECT_GE(second->strongest, 5);  // it landed as hard as the first
    SegmentOf(enemy, "ArmRight")->ApplyDamage(10);
    EXPECT_EQ(Seen(hits), 1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), afterFirst);
    loop->RunFrames(10);  // past 0.25 s
    EXPECT_TRUE(parts->IsEnableApplyDamage());
    SegmentOf(enemy, "ArmRight")->ApplyDamage(10);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), afterFirst - 10);
}

TEST_F(EnemyDamageTest, AStrikeDealsTwiceItsImpulseTimesTheUpgradeAndRageBoosts) {
    struct Case {
        float upgrade, rage;
    } cases[] = {{1, 1}, {1.5f, 1}, {1, 5}};
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "upgrade " << c.upgrade << ", rage " << c.rage);
        UpgradeStatsSystem::SetDamageBoost(c.upgrade);
        RageModeController::DamageBoost = c.rage;
        Make({0, 0, z += 5});
        Play();
        auto* meter = SegmentOf(enemy, "Torso")->gameObject()->AddComponent<ImpactMeter>();
        Strike("Torso", 6);
        ASSERT_GE(meter->strongest, 5);
        EXPECT_NEAR(100 - health->CurrentHealth(), 2 * meter->strongest * c.upgrade * c.rage, 1e-3f);
    }
    RageModeController::DamageBoost = 1;
}

TEST_F(EnemyDamageTest, BeforeTheLevelStartsEnemiesCannotBeHurt) {
    Make();
    Play();  // the level is in play, but an enemy made after LevelStart has not heard it
    Enemy::EnemyFacade* fresh = Spawn("test/enemy/SixParts", {0, 0, 5});
    loop->RunFrames(1);
    const int hits = Count(EventName::HitsCount);
    SegmentOf(fresh, "Head")->ApplyDamage(60);
    const Vector3 head = SegmentOf(fresh, "Head")->transform()->position();
    Throw(head, head + Vector3{0, 0, 0.85f}, 20);
    auto* meter = SegmentOf(fresh, "Head")->gameObject()->AddComponent<ImpactMeter>();
    loop->RunFrames(4);
    EXPECT_FLOAT_EQ(fresh->HealthController()->CurrentHealth(), 100);
    EXPECT_EQ(Broken(fresh), 0);
    EXPECT_EQ(Seen(hits), 0);
    EXPECT_GE(meter->strongest, 5);  // it was a real strike
}

TEST_F(EnemyDamageTest, AFlaggedSegmentOnLavaBurnsTwentyFivePerSecondAndAnUnflaggedOneNothing) {
    Make();
    Play();
    // Lava under the left arm (flagged in its data) and under the torso (not flagged, held by its joint).
    for (const char* name : {"ArmLeft", "Torso"}) {
        const Vector3 at = SegmentOf(enemy, name)->transform()->position();
        GameObject* lava = Floor("Lava", at - Vector3{0, 0.65f, 0}, {1, 1, 1});
        lava->AddComponent<Game::Gameplay::Level::Lava>();
    }
    loop->RunFrames(10);  // the arm lands and rests
    const float before = health->CurrentHealth();
    ASSERT_GT(before, 90);  // burning already, but well above the first break-off step
    const uint64_t firstStep = physics->stepCount();
    loop->RunFrames(15);
    const float seconds = static_cast<float>(physics->stepCount() - firstStep) * Time::fixedDeltaTime();
    EXPECT_NEAR((before - health->CurrentHealth()) / seconds, 25, 0.5f);
}

// A segment asks what it rests on for lava only while some lava exists: lava added under a resting segment
// starts the burn, a switched-off pool still burns (as it always did), and once it is gone the burn stops.
TEST_F(EnemyDamageTest, ASegmentRestingOnAFloorBurnsOnlyWhileThatFloorHasLavaOnIt) {
    Make();
    Play();
    const Vector3 at = SegmentOf(enemy, "ArmLeft")->transform()->position();
    GameObject* floor = Floor("Pool", at - Vector3{0, 0.65f, 0}, {1, 1, 1});
    loop->RunFrames(10);  // landed and resting on a plain floor
    using Game::Gameplay::Level::Lava;
    const int lavaBefore = Lava::Count();
    struct Stage {
        const char* what;
        std::function<void()> change;
        bool burns;
    };
    Lava* lava = nullptr;
    const std::vector<Stage> stages = {
        {"a plain floor", [] {}, false},
        {"lava added to the floor", [&] { lava = floor->AddComponent<Lava>(); }, true},
        {"the lava switched off", [&] { lava->SetEnabled(false); }, true},
        {"the lava removed", [&] { Destroy(lava); }, false},
    };
    for (const Stage& stage : stages) {
        stage.change();
        loop->RunFrames(1);  // the change takes effect
        const float before = health->CurrentHealth();
        loop->RunFrames(5);
        if (stage.burns)
            EXPECT_LT(health->CurrentHealth(), before) << stage.what;
        else
            EXPECT_FLOAT_EQ(health->CurrentHealth(), before) << stage.what;
    }
    EXPECT_EQ(Lava::Count(), lavaBefore);
}

}  // namespace
}  // namespace EnemyTest

// The fighter's health on its real body: the boosted maximum at level start and revive, hits gated by the
// game state and raised as events before health changes, death at zero exactly once, capped healing, the
// bar's fades, and damage reaching health through segments (impacts measured by impulse, lava per step).
#include <vector>

#include "PlayerTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollController.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace PlayerTest {
namespace {

using Game::Gameplay::Characters::Player::PlayerHealthController;
using Game::Gameplay::Characters::Player::PlayerRagdollCollider;
using Game::Gameplay::Characters::Player::PlayerRagdollController;
using Game::Upgrades::UpgradeStatsSystem;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

// Each test builds the fighter with Make, enters play with Play where it needs to, and then acts
// on health directly or lets physics do it over frames. Make is apart from the fixture's SetUp so
// that a test can store a boost or look at the empty preference store before the fighter exists.
// Events are counted through Count and Seen. The derived SegmentHarmTest adds loose segments wired
// to the same fighter, so harm done to them shows in the same health value.
class FighterHealthTest : public PlayerFixture {
protected:
    void Make() {
        player = Fighter();
        ASSERT_TRUE(player);
        health = player->GetComponent<PlayerHealthController>();
        bar = Part<Slider>(player, "HealthBar/Slider");
        group = Part<CanvasGroup>(player, "HealthBar");
        ASSERT_TRUE(health && bar && group);
    }
    // Returns an index for Seen. The listener holds a raw pointer, so every counter is its own
    // heap object: growing the vector moves the owners but not the integers, and earlier
    // subscriptions stay valid.
    int Count(EventName name) {
        auto* n = new int(0);
        counters.emplace_back(n);
        EventManager::Subscribe(name, [n] { ++*n; });
        return static_cast<int>(counters.size() - 1);
    }
    int Seen(int counter) const { return *counters[static_cast<size_t>(counter)]; }

    GameObject* player = nullptr;
    PlayerHealthController* health = nullptr;
    Slider* bar = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(FighterHealthTest, TheBoostMultipliesTheMaximumOnCreationAndAgainOnEveryLevelStart) {
    // Stored before Make because creation already reads it. The boost multiplies the current
    // maximum, not the base: 100 becomes 150 on creation, 225 at level start and 337.5 at the
    // revive.
    UpgradeStatsSystem::SetHealthBoost(1.5f);
    Make();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 150);
    Play();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 225);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 225);
    EXPECT_FLOAT_EQ(bar->maxValue(), 225);
    EXPECT_FLOAT_EQ(bar->value(), 225);
    // Leaves 125 of 225, so the full health expected below can only come from a refill.
    health->ApplyDamage(100);
    // The state is Gameplay already, so this relies on setting the same state again still counting
    // as a start.
    state->SetGameState(GameState::Gameplay);  // a revive
    EXPECT_FLOAT_EQ(health->MaxHealth(), 337.5f);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 337.5f);
    EXPECT_FLOAT_EQ(bar->maxValue(), 338);  // whole points, the half to the even neighbour
}

TEST_F(FighterHealthTest, AFreshStoreCreatesTheBoostKeysAtOne) {
    // Has to come before the getters, since reading a boost is what creates its key. SetUp gives
    // each test a new data directory, so the store begins without them.
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("HealthBoost"));
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::HealthBoost(), 1);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::DamageBoost(), 1);
    EXPECT_FLOAT_EQ(UpgradeStatsSystem::CoinBoost(), 1);
    for (const char* key : {"HealthBoost", "DamageBoost", "CoinBoost"})
        EXPECT_TRUE(PreferenceStore::Shared().HasKey(key)) << key;
    UpgradeStatsSystem::SetCoinBoost(1.1f);
    EXPECT_FLOAT_EQ(PreferenceStore::Shared().GetFloat("CoinBoost"), 1.1f);
}

TEST_F(FighterHealthTest, HitsCountOnlyInPlayAndTheOneReachingZeroFailsTheLevelOnce) {
    Make();
    const int hits = Count(EventName::PlayerApplyDamage);
    const int fails = Count(EventName::LevelFail);
    // No health value is negative, so a listener that was never called cannot pass the check for
    // 100.
    float seenByListener = -1;
    EventManager::Subscribe(EventName::PlayerApplyDamage, [&] { seenByListener = health->CurrentHealth(); });

    health->ApplyDamage(30);  // main menu
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);
    EXPECT_EQ(Seen(hits), 0);

    Play();
    health->ApplyDamage(30);
    EXPECT_FLOAT_EQ(seenByListener, 100);  // listeners see the health before the hit
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 70);
    EXPECT_FLOAT_EQ(bar->value(), 70);
    health->ApplyHealth(50);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100);  // capped at the maximum

    // The hit equals the health left, so 100 - 100 = 0 must already count as death. No frame runs
    // before the state is checked: the level fails within the call.
    health->ApplyDamage(100);  // exactly the rest
    EXPECT_EQ(state->CurrentGameState(), GameState::LevelFailed);
    health->ApplyDamage(10);  // later hits find the level lost
    health->ApplyHealth(10);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 0);
    // The hits of 30 and 100 count; the one in the menu and the one after death raise nothing.
    EXPECT_EQ(Seen(hits), 2);
    EXPECT_EQ(Seen(fails), 1);
}

TEST_F(FighterHealthTest, TheBarFadesInWithTheLevelAndOutWhenItEnds) {
    Make();
    // Starts visible, so the zero below is the work of the loading event, which hides the bar at
    // once without a frame.
    group->SetAlpha(1);
    EventManager::Raise(EventName::LevelLoadingCompleted);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    Play();
    loop->RunFrames(15);  // a quarter second
    // The wide band asks only that the fade is under way, not for an exact curve.
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.7f);
    loop->RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    state->SetGameState(GameState::LevelComplete);
    loop->RunFrames(40);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(FighterHealthTest, EverySegmentForwardsDirectHitsToTheFightersHealth) {
    Make();
    Play();
    const auto& segments = player->GetComponent<PlayerRagdollController>()->RagdollColliders();
    // One point per segment makes a missing link visible in the sum: 11 segments must leave
    // exactly 89.
    for (auto* segment : segments)
        segment->ApplyDamage(1);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), 100 - static_cast<float>(segments.size()));
}

TEST_F(FighterHealthTest, ImpactDamageIsTheImpulseTimesTheMultiplierWithinItsBounds) {
    // The impulse counts by its length: (3, 4, 0) gives 5, (30, 40, 0) gives 50 and is cut to 10,
    // (0.3, 0.4, 0) gives 0.5 and is raised to 2, and 5 at half strength gives 2.5.
    struct Case {
        Vector3 impulse;
        float multiplier, min, max, expected;
    } cases[] = {{{3, 4, 0}, 1, 0, 10, 5},
                 {{30, 40, 0}, 1, 0, 10, 10},
                 {{0.3f, 0.4f, 0}, 1, 2, 10, 2},
                 {{3, 4, 0}, 0.5f, 0, 10, 2.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlayerRagdollCollider::ImpactDamage(c.impulse, c.multiplier, c.min, c.max),
                        c.expected);
}

// Segments that can take a hit on their own: a body, a box and the intake, owned by the fighter's health.
class SegmentHarmTest : public FighterHealthTest {
protected:
    PlayerRagdollCollider* Segment(const Vector3& at, bool lava) {
        GameObject* go = Build(lava ? "test/player/LavaFlaggedSegment" : "test/player/PlainSegment", at);
        auto* segment = go->GetComponent<PlayerRagdollCollider>();
        // Damage travels to the fighter's health through this link, which a segment built on its
        // own is given by hand. Make must have run first, as player is used here.
        segment->_playerRagdollController = player->GetComponent<PlayerRagdollController>();
        return segment;
    }
};

TEST_F(SegmentHarmTest, ThreeFlaggedSegmentsOnLavaLoseSeventyFivePerSecond) {
    UpgradeStatsSystem::SetHealthBoost(4);  // enough health to stand in lava for the whole measure
    Make();
    Play();
    PlayerRagdollCollider::SetLavaDamageReader(
        "lava", [](GameObject& other) { return other.name() == "Lava" ? 25.0f : 0.0f; });
    // The play floor ends at z = 3 and the lava spans z from 4 to 5, so the fighter's floor and
    // the lava do not overlap.
    Floor("Lava", {0, -0.5f, 4.5f}, {4, 1, 1});  // beside the play floor
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Segment({-1.0f + i, 0.1f, 4.5f}, true)->IsApplyDamageFromLava());
    Segment({1.5f, 0.1f, 4.5f}, false);  // unflagged: no harm
    loop->RunFrames(30);                 // landed and resting
    const float before = health->CurrentHealth();
    const uint64_t firstStep = physics->stepCount();
    loop->RunFrames(60);  // one second of game time
    // Frames and physics steps do not line up, so 60 frames may hold a step more or less than 50.
    // Dividing by the time actually simulated keeps the rate at 3 x 25 = 75 either way.
    const float seconds = static_cast<float>(physics->stepCount() - firstStep) * Time::fixedDeltaTime();
    EXPECT_NEAR(seconds, 1.0f, 0.03f);
    EXPECT_NEAR((before - health->CurrentHealth()) / seconds, 75, 0.5f);
}

TEST_F(SegmentHarmTest, AnImpactDealsWhatTheReadersMakeOfItsImpulseOncePerContact) {
    Make();
    Play();
    PlayerRagdollCollider::SetImpactDamageReader("weapon", [](GameObject& other, const Collision& hit) {
        return other.name() == "EnemyWeapon" ? PlayerRagdollCollider::ImpactDamage(hit.impulse, 1, 1, 10)
                                             : 0.0f;
    });
    PlayerRagdollCollider* target = Segment({0, 3, 2.0f}, false);
    target->Rigidbody()->SetUseGravity(false);
    GameObject* blade = GameObject::Create("EnemyWeapon");
    blade->transform()->SetPosition({0, 3, 3.0f});
    blade->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* rb = blade->AddComponent<Rigidbody>();
    rb->SetMass(20);
    rb->SetUseGravity(false);
    // Flies toward the target a metre away, and 20 frames leave ample time to meet it.
    rb->SetVelocity({0, 0, -30});
    const float before = health->CurrentHealth();
    loop->RunFrames(20);
    const float dealt = before - health->CurrentHealth();
    // One is the reader's lower bound, so any contact at all deals at least that much.
    EXPECT_GE(dealt, 1);
    EXPECT_LE(dealt, 10);  // a hard blow is capped per contact
}

}  // namespace
}  // namespace PlayerTest

// Lava burns the segments flagged for it, per physics step of contact; the saw carries the same rate.
#include "HazardTestKit.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/level/Saw.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace HazardTest {
namespace {

using Game::Gameplay::Level::Lava;
using Game::Gameplay::Level::Saw;

using LavaTest = HazardFixture;

TEST_F(LavaTest, ThreeFlaggedSegmentsOnRealLavaLoseSeventyFivePerSecond) {
    Game::Upgrades::UpgradeStatsSystem::SetHealthBoost(4);  // enough health to stand through the measure
    player = Fighter();
    ASSERT_TRUE(player);
    PlayerHealthController* health = Health();
    Play();
    GameObject* lava = Build("prefabs/hazards/Lava", {0, 0, 4.5f});  // beside the play floor, top at y = 0
    ASSERT_TRUE(lava && lava->GetComponent<Lava>());
    for (int i = 0; i < 3; ++i)
        Segment({-1.0f + i, 0.1f, 4.5f}, true);
    Segment({1.6f, 0.1f, 4.5f}, false);  // on the lava too, but not flagged: no harm
    loop->RunFrames(30);                 // landed and resting
    const float before = health->CurrentHealth();
    const uint64_t firstStep = physics->stepCount();
    loop->RunFrames(60);
    const float seconds = static_cast<float>(physics->stepCount() - firstStep) * Time::fixedDeltaTime();
    EXPECT_NEAR((before - health->CurrentHealth()) / seconds, 75, 0.5f);

    // Off the lava (a switched-off pool no longer burns) the loss stops.
    lava->GetComponent<Lava>()->SetEnabled(false);
    const float after = health->CurrentHealth();
    loop->RunFrames(30);
    EXPECT_FLOAT_EQ(health->CurrentHealth(), after);
}

TEST_F(LavaTest, BothHazardsRateTwentyFivePerSecond) {
    GameObject* go = GameObject::Create("Hazards");
    EXPECT_FLOAT_EQ(go->AddComponent<Lava>()->DamagePerSec(), 25);
    EXPECT_FLOAT_EQ(go->AddComponent<Saw>()->DamagePerSec(), 25);
}

}  // namespace
}  // namespace HazardTest

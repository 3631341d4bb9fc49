// One barrel's blast ending two enemies of a level in the same physics step: both deaths count, the level
// completes once on the second, both bounties are paid, and a kill by a blast is never a headshot.
#include <vector>

#include "HazardTestKit.h"
#include "game/core/EventManager.h"
#include "game/gameplay/enemy/EnemyBodyPartController.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/gameplay/level/ExplosiveBarrel.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;
using Game::Gameplay::Level::ExplosiveBarrel;
using Korvel::EventManager;
using Korvel::EventName;

using BlastKillsTest = HazardFixture;

TEST_F(BlastKillsTest, OneBlastKillingBothEnemiesOfALevelInOneStepCompletesItOnce) {
    Floor();
    GameObject* level = Build("test/enemy/TwoEnemies");  // enemies 5 m apart, the fighter 6 m off
    ASSERT_TRUE(level);
    auto* initializer = level->GetComponent<Enemy::EnemyInitializer>();
    ASSERT_EQ(initializer->EnemyCount(), 2);
    Enemy::EnemyFacade* enemies[] = {Part<Enemy::EnemyFacade>(level, "Enemies/A"),
                                     Part<Enemy::EnemyFacade>(level, "Enemies/B")};
    GameObject* barrelObject = Build("prefabs/hazards/ExplosiveBarrel", {2.5f, 0.45f, 0});
    ASSERT_TRUE(barrelObject);
    auto* barrel = barrelObject->GetComponent<ExplosiveBarrel>();
    loop->RunFrames(2);
    Play();
    // Each worn down on its torso, which sheds nothing, so any share of the blast finishes it.
    for (Enemy::EnemyFacade* enemy : enemies) {
        Part<Enemy::EnemyRagdollCollider>(enemy->gameObject(), "Torso")->ApplyDamage(95);
        ASSERT_FLOAT_EQ(enemy->HealthController()->CurrentHealth(), 5);
        ASSERT_TRUE(enemy->BodyPartController()->IsAlive());
    }

    std::vector<uint64_t> deathSteps;
    EventManager::Subscribe(EventName::EnemyDeath, [&] { deathSteps.push_back(physics->stepCount()); });
    int completes = 0, headshots = 0;
    EventManager::Subscribe(EventName::LevelComplete, [&] { ++completes; });
    EventManager::Subscribe(EventName::Headshots, [&] { ++headshots; });
    const double soft = save->GetCurrency(Game::Save::CurrencyType::Soft);

    barrel->Explode();
    loop->RunSeconds(3.1);
    ASSERT_EQ(deathSteps.size(), 2u);
    EXPECT_EQ(deathSteps[0], deathSteps[1]) << "both fell to the one blast";
    EXPECT_EQ(initializer->EnemyDeathCount(), 2);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(state->CurrentGameState(), Korvel::GameState::LevelComplete);
    EXPECT_EQ(headshots, 0);
    EXPECT_DOUBLE_EQ(save->GetCurrency(Game::Save::CurrencyType::Soft) - soft, 2 * 300.0);
    for (Enemy::EnemyFacade* enemy : enemies)
        EXPECT_TRUE(enemy->IsDeath);
}

}  // namespace
}  // namespace HazardTest

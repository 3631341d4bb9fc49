// An enemy's life in its level: the level root wires every enemy to the fighter and the block drop, kills in
// one frame all count toward completing the level, and a death collapses the body, pays the bounty, drops
// blocks and removes the enemy after the delay.
#include "EnemyTestKit.h"
#include "engine/physics/Joint.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemy/EnemyInitializer.h"
#include "game/gameplay/enemy/EnemyType.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace EnemyTest {
namespace {

using Game::Save::CurrencyType;
using Game::Upgrades::UpgradeStatsSystem;

class EnemyLifecycleTest : public EnemyFixture {
protected:
    /// Kills an enemy with one blow on its torso.
    static void Kill(Enemy::EnemyFacade* enemy) { SegmentOf(enemy, "Torso")->ApplyDamage(500); }
    static int Blocks() {
        return static_cast<int>(
            World::Current()->FindObjectsOfType<Game::Gameplay::Level::CollectedBlock>().size());
    }
};

TEST_F(EnemyLifecycleTest, TheLevelRootWiresItsEnemiesAndTwoKillsInOneFrameCompleteItOnce) {
    Floor();
    GameObject* level = Build("test/enemy/TwoEnemies");
    ASSERT_TRUE(level);
    auto* initializer = level->GetComponent<Enemy::EnemyInitializer>();
    EXPECT_EQ(initializer->EnemyCount(), 2);
    Transform* hip =
        Part<Game::Gameplay::Characters::Player::PlayerMovementController>(level, "Player")->RootBone();
    EXPECT_EQ(initializer->PlayerHip(), hip);
    Enemy::EnemyFacade* a = Part<Enemy::EnemyFacade>(level, "Enemies/A");
    Enemy::EnemyFacade* b = Part<Enemy::EnemyFacade>(level, "Enemies/B");
    EXPECT_EQ(a->Type()->Player(), hip);
    EXPECT_EQ(b->Type()->Player(), hip);
    loop->RunFrames(2);
    Play();
    const int completes = Count(EventName::LevelComplete);
    Kill(a);
    EXPECT_EQ(Seen(completes), 0);
    EXPECT_NE(state->CurrentGameState(), Korvel::GameState::LevelComplete);
    Kill(b);
    EXPECT_EQ(initializer->EnemyDeathCount(), 2);
    EXPECT_EQ(Seen(completes), 1);
    EXPECT_EQ(state->CurrentGameState(), Korvel::GameState::LevelComplete);
    EXPECT_GT(Blocks(), 0);  // each kill dropped the level's blocks
}

TEST_F(EnemyLifecycleTest, ALastKillBehindTheFailedScreenCompletesTheLevelOnceTheReviveBringsItBack) {
    // A bomber's blast takes the fighter and counts its own kill afterwards: the level must not be left
    // without foes and without an end.
    Floor();
    GameObject* level = Build("test/enemy/TwoEnemies");
    ASSERT_TRUE(level);
    loop->RunFrames(2);
    Play();
    const int completes = Count(EventName::LevelComplete);
    Kill(Part<Enemy::EnemyFacade>(level, "Enemies/A"));
    state->SetGameState(Korvel::GameState::LevelFailed);  // the fighter's last hit point
    state->SetGameState(Korvel::GameState::Gameplay);     // the failed screen's revive
    EXPECT_EQ(Seen(completes), 0) << "a foe still stands: the fight goes on";
    EXPECT_EQ(state->CurrentGameState(), Korvel::GameState::Gameplay);

    // B is a bomber whose blast took the fighter: its death sequence counts the kill only after the blast,
    // with the failed screen already up (enemies take no damage there, so the late count is raised as the
    // sequence raises it).
    state->SetGameState(Korvel::GameState::LevelFailed);
    Korvel::EventManager::Raise(EventName::EnemyDeath);
    EXPECT_EQ(Seen(completes), 0) << "behind the failed screen nothing is raised";
    state->SetGameState(Korvel::GameState::Gameplay);
    EXPECT_EQ(Seen(completes), 1);
    EXPECT_EQ(state->CurrentGameState(), Korvel::GameState::LevelComplete);
}

TEST_F(EnemyLifecycleTest, ADeadEnemyPaysItsBountyTimesTheCoinBoostWhileItsLabelReadsAHundred) {
    UpgradeStatsSystem::SetCoinBoost(1.5f);
    Enemy::EnemyFacade* enemy = Spawn("test/enemy/SixParts");
    loop->RunFrames(1);
    Play();
    const double before = save->GetCurrency(CurrencyType::Soft);
    const int deaths = Count(EventName::EnemyDeath);
    const int kills = Count(EventName::DeathEnemy);
    Kill(enemy);
    EXPECT_TRUE(enemy->IsDeath);
    EXPECT_DOUBLE_EQ(save->GetCurrency(CurrencyType::Soft) - before, 300 * 1.5);
    EXPECT_EQ(Part<Text>(enemy->gameObject(), "Coins")->text(), "100");
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_EQ(Seen(kills), 1);

    // The hip lets go: its segment and joint are gone at the end of the frame and the body falls.
    GameObject* torso = SegmentOf(enemy, "Torso")->gameObject();
    const float height = torso->transform()->position().y;
    loop->RunFrames(30);
    EXPECT_FALSE(torso->GetComponent<Enemy::EnemyRagdollCollider>());
    EXPECT_FALSE(torso->GetComponent<Joint>());
    EXPECT_LT(torso->transform()->position().y, height - 0.5f);

    const Handle<GameObject> root = enemy->gameObject();
    loop->RunFrames(140);  // 2.8 s after the death: still there
    ASSERT_TRUE(root);
    loop->RunFrames(15);  // past 3 s
    EXPECT_FALSE(root);
}

TEST_F(EnemyLifecycleTest, ALevelsListenerCallingOnDeathAgainNeitherPaysNorCountsTwice) {
    Enemy::EnemyFacade* enemy = Spawn("test/enemy/SixParts");
    loop->RunFrames(1);
    Play();
    const double before = save->GetCurrency(CurrencyType::Soft);
    const int deaths = Count(EventName::EnemyDeath);
    Kill(enemy);
    enemy->OnDeath();  // as a level asset's listener might, on an enemy already dying
    loop->RunFrames(2);
    enemy->OnDeath();
    EXPECT_EQ(Seen(deaths), 1);
    EXPECT_DOUBLE_EQ(save->GetCurrency(CurrencyType::Soft) - before, 300);
}

}  // namespace
}  // namespace EnemyTest

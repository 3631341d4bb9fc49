// Every shipped enemy's kill, on the real physics and loop: the bounty times the coin boost is credited once
// the death sequence has run (a bomber's only after its blast), while the label over the enemy reads "100"
// whatever the bounty.
#include "HazardTestKit.h"
#include "engine/ui/Text.h"
#include "game/gameplay/enemy/EnemyBodyPart.h"
#include "game/gameplay/enemy/EnemyHealthController.h"
#include "game/gameplay/enemy/EnemyRagdollCollider.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"

namespace HazardTest {
namespace {

namespace Enemy = Game::Gameplay::Characters::Enemy;
using Game::Save::CurrencyType;

struct Bounty {
    const char* prefab;
    double bounty;
    double paidAfter;  // seconds from the fatal blow to the credit
};

class ShippedBountyTest : public HazardFixture, public ::testing::WithParamInterface<Bounty> {};

TEST_P(ShippedBountyTest, AKillPaysTheBountyTimesTheCoinBoostAndTheLabelReadsAHundred) {
    const Bounty& c = GetParam();
    Game::Upgrades::UpgradeStatsSystem::SetCoinBoost(1.5f);
    Floor();
    Enemy::EnemyFacade* enemy = Spawn(std::string("prefabs/enemies/") + c.prefab, {0, 0, 0}, nullptr);
    ASSERT_TRUE(enemy);
    EXPECT_FLOAT_EQ(enemy->BountyForKilling(), static_cast<float>(c.bounty));
    loop->RunFrames(1);
    Play();
    Enemy::EnemyRagdollCollider* core = nullptr;  // a segment of a part that never breaks off
    for (auto* segment : enemy->gameObject()->GetComponentsInChildren<Enemy::EnemyRagdollCollider>())
        if (segment->EnemyBodyPart()->DestructionType() == Enemy::DestructionType::Indestructible)
            core = segment;
    ASSERT_TRUE(core);
    const double before = save->GetCurrency(CurrencyType::Soft);
    core->ApplyDamage(enemy->HealthController()->MaxHealth());
    Text* label = Part<Text>(enemy->gameObject(), "Coins/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "100");
    if (c.paidAfter > 0) {
        loop->RunSeconds(c.paidAfter - 0.1);
        EXPECT_DOUBLE_EQ(save->GetCurrency(CurrencyType::Soft), before) << "not before the blast";
        loop->RunSeconds(0.2);
    }
    EXPECT_TRUE(enemy->IsDeath);
    EXPECT_DOUBLE_EQ(save->GetCurrency(CurrencyType::Soft) - before, c.bounty * 1.5);
    EXPECT_EQ(label->text(), "100");
}

INSTANTIATE_TEST_SUITE_P(Enemies, ShippedBountyTest,
                         ::testing::Values(Bounty{"EnemyNeutral", 300, 0}, Bounty{"EnemyMelee", 300, 0},
                                           Bounty{"EnemyShooter", 300, 0}, Bounty{"EnemyBoss", 1000, 0},
                                           Bounty{"EnemyBomber", 300, 3}),
                         [](const auto& info) { return std::string(info.param.prefab); });

}  // namespace
}  // namespace HazardTest

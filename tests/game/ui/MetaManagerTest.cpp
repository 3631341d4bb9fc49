// The meta base's bookkeeping on the frame loop: passive income by scaled game time, withdrawals into the
// coin balance, stored values that refuse negatives, and the purchase buttons' argument check.
#include "game/meta/buildings/MetaManager.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/services/PreferenceStore.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::Meta::MetaBuildingButtonType;
using DEV::Scripts::Meta::MetaManager;
using DEV::Scripts::Save::CurrencyType;

class MetaManagerTest : public UIFacadeScene {
protected:
    MetaManager* Meta() const { return World::Current()->FindObjectOfType<MetaManager>(true); }
    /// The unrounded coin balance of the save record.
    double Coins() const {
        for (const auto& c : save->GameSaveData().Currencies)
            if (c.CurrencyType == CurrencyType::Soft) return c.Amount;
        return 0.0;
    }
};

TEST_F(MetaManagerTest, IncomeAccruesByGameTimeAndIsWithdrawnOnceOrTwice) {
    Boot("Base");
    MetaManager* meta = Meta();
    ASSERT_TRUE(meta);
    EXPECT_FLOAT_EQ(meta->IncomePerMinute(), 0.0f);  // a fresh install has built nothing
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(meta->AccumulatedIncome(), 0.0f);

    meta->SetIncomePerMinute(10.0f);
    RunSeconds(90.0);
    EXPECT_NEAR(meta->AccumulatedIncome(), 15.0f, 0.02f);
    Time::SetTimeScale(0.0f);
    RunSeconds(30.0);
    EXPECT_NEAR(meta->AccumulatedIncome(), 15.0f, 0.02f);
    Time::SetTimeScale(1.0f);

    meta->SetAccumulatedIncome(37.6f);
    meta->SetAccumulatedIncome(-3.0f);  // ignored
    meta->SetIncomePerMinute(-1.0f);    // ignored
    EXPECT_FLOAT_EQ(meta->IncomePerMinute(), 10.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AccumulatedIncome"), 37.6f);
    meta->SetIncomePerMinute(0.0f);
    const double coins = Coins();
    meta->WithdrawAccumulatedIncome();
    EXPECT_NEAR(Coins() - coins, 37.6, 1e-5);  // unrounded
    EXPECT_FLOAT_EQ(meta->AccumulatedIncome(), 0.0f);
    meta->SetAccumulatedIncome(37.6f);
    meta->WithdrawAccumulatedIncomeX2();
    EXPECT_NEAR(Coins() - coins, 37.6 + 75.2, 1e-4);
    EXPECT_FLOAT_EQ(meta->AccumulatedIncome(), 0.0f);
}

// The income is read once and kept while the store holds still; every way the stored income can change
// underneath (another writer, a deletion, a wipe, the store moved to another data dir) must be seen.
TEST_F(MetaManagerTest, TheKeptIncomeFollowsEveryChangeOfTheStore) {
    Boot("Base");
    MetaManager* meta = Meta();
    ASSERT_TRUE(meta);
    struct IncomeCase {
        const char* name;
        std::function<void()> change;
        float income;
    };
    std::unique_ptr<JbTest::TestDataDir> elsewhere;
    const std::vector<IncomeCase> cases = {
        {"set through the store", [] { PlayerPrefs::SetFloat("IncomePerMinute", 12.0f); }, 12.0f},
        {"set through the manager", [meta] { meta->SetIncomePerMinute(3.0f); }, 3.0f},
        {"deleted", [] { PlayerPrefs::DeleteKey("IncomePerMinute"); }, 0.0f},
        {"set again", [] { PlayerPrefs::SetFloat("IncomePerMinute", 6.0f); }, 6.0f},
        {"wiped", [] { PlayerPrefs::DeleteAll(); }, 0.0f},
        {"set before a move", [] { PlayerPrefs::SetFloat("IncomePerMinute", 9.0f); }, 9.0f},
        {"the data dir moved to a fresh one",
         [&elsewhere] { elsewhere = std::make_unique<JbTest::TestDataDir>(); }, 0.0f},
        {"and back", [this] { Engine::DataDir::SetPath(dataDir.Path()); }, 9.0f},
    };
    for (const IncomeCase& c : cases) {
        c.change();
        EXPECT_FLOAT_EQ(meta->IncomePerMinute(), c.income) << c.name;
        // And the frame's accrual uses it.
        const float waiting = meta->AccumulatedIncome();
        RunSeconds(6.0);
        EXPECT_NEAR(meta->AccumulatedIncome() - waiting, c.income / 10.0f, 0.01f) << c.name;
    }
    elsewhere.reset();
}

TEST_F(MetaManagerTest, PurchaseButtonsRefuseAnUnknownTypeAndActOnNoBuildingYet) {
    Boot("Base");
    MetaManager* meta = Meta();
    EXPECT_EQ(meta->MetaBuildingsCount(), 0);
    EXPECT_EQ(meta->SelectedMetaBuilding(), nullptr);
    try {
        meta->TrySetMetaBuilding(static_cast<MetaBuildingButtonType>(2));
        FAIL() << "an unknown button type was accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "metaBuildingButtonType");
    }
    const double blocks = save->GetCurrency(CurrencyType::Hard);
    meta->TrySetMetaBuilding(MetaBuildingButtonType::PremiumBuilding);
    meta->BuyPremiumMetaBuilding();
    EXPECT_EQ(save->GetCurrency(CurrencyType::Hard), blocks);
}

}  // namespace
}  // namespace screenstest

// The save manager against a real data dir and the real event bus: what a fresh player gets, currencies,
// keys, equipping and trying on items, buildings, the level counters and their analytics events.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsSink.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"
#include "game/save/SaveJson.h"
#include "game/save/SerializationManager.h"
#include "tests/engine/services/TestDataDir.h"

using namespace DEV::Scripts::Save;
using JbTest::ReadText;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::LevelType;

namespace {

// Drives the save manager and checks its effects in three places: the record in memory, the record
// parsed back from disk, and the events and analytics names captured on the way. The fixture
// subscribes its recorders first; Make() then builds a manager over three weapons, two body forms
// and two buildings, and picks up any save file already there. A test that needs an older save
// must therefore write it before calling Make(). The class below supplies fixed level counts, from
// which the manager derives its stage indices.
class FixedLevelCounts : public ILevelCounts {
public:
    FixedLevelCounts(int tutorials, int starting) : _tutorials(tutorials), _starting(starting) {}
    int TutorialLevelCount() const override { return _tutorials; }
    int StartingLevelCount() const override { return _starting; }

private:
    int _tutorials, _starting;
};

// IDs run from 0 and equal the position, which lets the tests index the saved lists by item ID.
std::vector<SkinData> Items(SkinType type, int count) {
    std::vector<SkinData> items;
    for (int i = 0; i < count; ++i)
        items.push_back({i, 100.0 * i, type, "icons/item" + std::to_string(i), ""});
    return items;
}

// Buildings(2) gives IDs 0 and 1 with prices 10 and 20.
std::shared_ptr<const MetaConfig> Buildings(int count) {
    std::vector<BuildingSettings> b;
    for (int i = 0; i < count; ++i)
        b.emplace_back(i, 10.0f * (i + 1), 5.0f, "base", "premium");
    return std::make_shared<const MetaConfig>(std::move(b));
}

// The events the fixture records. One that is not listed leaves no trace in `events`, so an
// expectation of "no events" covers just these.
constexpr EventName kWatched[] = {EventName::UpdateCurrency,    EventName::BlocksCollected,
                                  EventName::CoinsCollected,    EventName::BuyNewBody,
                                  EventName::BuyNewWeapon,      EventName::UpdateWeaponSkin,
                                  EventName::UpdateBodyFormSkin};

class GameSaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        // The bus is reached through static calls and outlives a fixture, so it is reset before
        // this test's recorders are added.
        EventManager::ResetForTests();
        for (EventName name : kWatched)
            EventManager::Subscribe(name, [this, name] { events.push_back(name); });
        analyticsId = Engine::AnalyticsSink::AddListener(
            [this](const Engine::AnalyticsEvent& e) { analytics.push_back(e.name); });
    }
    // The recorders capture `this`. They must be gone before the fixture is destroyed, or a later
    // event would write into dead vectors.
    void TearDown() override {
        EventManager::ResetForTests();
        Engine::AnalyticsSink::RemoveListener(analyticsId);
    }
    // Hands the manager plain pointers to the fixture's level counts and shop. A second call
    // destroys the previous manager, and references obtained from it dangle.
    GameSaveManager& Make() {
        manager = std::make_unique<GameSaveManager>(Buildings(2));
        manager->Construct(&levels, &shop);
        return *manager;
    }
    bool FileExists() const { return std::filesystem::exists(savePath); }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed
    // parse the test goes on with whatever `d` holds.
    GameSaveData OnDisk() const {
        GameSaveData d;
        EXPECT_TRUE(SaveJson::FromJson(ReadText(savePath), d));
        return d;
    }

    // Members are built from top to bottom, so the test directory exists before savePath is asked
    // for. They are destroyed in reverse, so the manager goes before the shop and level counts it
    // points to.
    JbTest::TestDataDir dir;
    std::string savePath = SerializationManager::gameSaveDataPath();
    ShopService shop{Items(SkinType::Weapon, 3), Items(SkinType::Skin, 2)};
    FixedLevelCounts levels{3, 10};
    std::unique_ptr<GameSaveManager> manager;
    std::vector<EventName> events;
    std::vector<std::string> analytics;
    int analyticsId = 0;
};

TEST_F(GameSaveManagerTest, AFreshPlayerOwnsTheStarterItemsAndNoFileExistsUntilTheFirstChange) {
    GameSaveManager& m = Make();
    const GameSaveData& d = m.GameSaveData();
    // ASSERT, because the lines below index the lists and must not run on shorter ones.
    ASSERT_EQ(d.WeaponDataSaves.size(), 3u);
    ASSERT_EQ(d.SkinDataSaves.size(), 2u);
    EXPECT_EQ(d.WeaponDataSaves[0], SkinDataSave(0, SkinState::Use));
    EXPECT_EQ(d.WeaponDataSaves[1], SkinDataSave(1, SkinState::Lock));
    EXPECT_EQ(d.WeaponDataSaves[2], SkinDataSave(2, SkinState::Lock));
    EXPECT_EQ(d.SkinDataSaves[0], SkinDataSave(0, SkinState::Use));
    EXPECT_EQ(d.SkinDataSaves[1], SkinDataSave(1, SkinState::Lock));
    ASSERT_EQ(d.MetaDataSaves.size(), 2u);
    EXPECT_EQ(d.MetaDataSaves[1], MetaDataSave(1, MetaBuildingState::NotBuilt));
    EXPECT_TRUE(d.Currencies.empty());
    EXPECT_FALSE(FileExists());

    // A change that leaves the record as it is still writes it: this is the new game's file.
    m.SetMetaBuildingState(0, MetaBuildingState::NotBuilt);
    // Compares the exact text, so renaming or reordering a field, or renumbering a state, fails
    // here. SkinState 2 is Use and 0 is Lock, so each list shows its first item equipped and the
    // rest locked.
    EXPECT_EQ(
        ReadText(savePath),
        R"({"TutorialLevel":0,"StartingLevel":0,"OverallLevel":0,"ArenaLevel":0,"Currencies":[],"KeysForChests":0,)"
        R"("WeaponDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0},{"SkinID":2,"SkinState":0}],)"
        R"("SkinDataSaves":[{"SkinID":0,"SkinState":2},{"SkinID":1,"SkinState":0}],"CurrentWeaponID":0,)"
        R"("CurrentSkinID":0,"MetaDataSaves":[{"MetaBuildingId":0,"MetaBuildingState":0},)"
        R"({"MetaBuildingId":1,"MetaBuildingState":0}]})");

    // The next start loads what was written.
    m.AddCurrency(CurrencyType::Soft, 10);
    // A second manager over the same file must end up with an equal record, including the currency
    // added just before.
    GameSaveManager again(Buildings(2));
    again.Construct(&levels, &shop);
    EXPECT_EQ(again.GameSaveData(), m.GameSaveData());
}

TEST_F(GameSaveManagerTest, CurrenciesAddSpendAndReadAsTheRulesSay) {
    GameSaveManager& m = Make();
    EXPECT_EQ(m.GetCurrency(CurrencyType::Soft), 0.0);
    ASSERT_EQ(m.GameSaveData().Currencies.size(), 1u);
    EXPECT_EQ(m.GameSaveData().Currencies[0], CurrencyData(CurrencyType::Soft, 0));
    EXPECT_FALSE(FileExists()) << "reading a balance creates its entry in memory only";

    // The return value is the new balance, fraction included, whereas GetCurrency rounds it down.
    EXPECT_EQ(m.AddCurrency(CurrencyType::Soft, 120.5), 120.5);
    EXPECT_EQ(events, (std::vector<EventName>{EventName::UpdateCurrency, EventName::BlocksCollected,
                                              EventName::CoinsCollected}));
    EXPECT_EQ(OnDisk().Currencies[0].Amount, 120.5);

    events.clear();
    EXPECT_EQ(m.AddCurrency(CurrencyType::Hard, 4), 4.0);
    EXPECT_EQ(events.size(), 3u) << "all three events for blocks as well";

    events.clear();
    EXPECT_EQ(m.SpendCurrency(CurrencyType::Hard, 10), -6.0) << "spending does not check the balance";
    EXPECT_EQ(events, std::vector<EventName>{EventName::UpdateCurrency});
    // Index 1, because entries are appended in order of first use: Soft was touched first, then
    // Hard.
    EXPECT_EQ(OnDisk().Currencies[1].Amount, -6.0);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Hard), -6.0);

    EXPECT_EQ(m.GetCurrency(CurrencyType::Soft), 120.0) << "rounded down";
    // 120.5 - 121 leaves -0.5, which rounds down to -1; cutting off the fraction would give 0.
    m.SpendCurrency(CurrencyType::Soft, 121);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Soft), -1.0) << "rounded toward negative infinity";
}

TEST_F(GameSaveManagerTest, SpendingAnUntouchedCurrencyStartsItBelowZero) {
    GameSaveManager& m = Make();
    EXPECT_EQ(m.SpendCurrency(CurrencyType::Hard, 25), -25.0);
    // With no entry yet, the sign of the amount is ignored: -25 starts the balance at -25, where
    // plain subtraction from zero would give +25. The next call finds the entry and computes -25 -
    // (-5) = -20.
    EXPECT_EQ(m.SpendCurrency(CurrencyType::Soft, -25), -25.0) << "an absent entry starts at minus the size";
    EXPECT_EQ(m.SpendCurrency(CurrencyType::Soft, -5), -20.0) << "an existing one simply subtracts";
}

TEST_F(GameSaveManagerTest, BalancesComeBackAtFloatPrecision) {
    GameSaveManager& m = Make();
    m.AddCurrency(CurrencyType::Soft, 16777217.75);
    // Above 16777216 neighbouring floats are 2 apart, so 16777217.75 becomes 16777218 as a float.
    // The conversion has to come before the rounding down: rounding first would give 16777217,
    // which turns into 16777216 as a float.
    EXPECT_EQ(m.GetCurrency(CurrencyType::Soft), 16777218.0);
    EXPECT_EQ(m.GameSaveData().Currencies[0].Amount, 16777217.75)
        << "the balance itself keeps full precision";
}

TEST_F(GameSaveManagerTest, KeyCurrencyHoldsNothing) {
    GameSaveManager& m = Make();
    EXPECT_EQ(m.AddCurrency(CurrencyType::IAP, 5), 0.0);
    EXPECT_EQ(m.SpendCurrency(CurrencyType::IAP, 5), 0.0);
    // Unlike Soft and Hard, reading this currency does not create an entry, as the empty list
    // below confirms.
    EXPECT_EQ(m.GetCurrency(CurrencyType::IAP), 0.0);
    EXPECT_TRUE(m.GameSaveData().Currencies.empty());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(FileExists());
}

TEST_F(GameSaveManagerTest, AnAmountThatIsNotANumberIsRefused) {
    GameSaveManager& m = Make();
    m.AddCurrency(CurrencyType::Soft, 10);
    events.clear();
    Engine::LogCapture log;
    // A refused amount returns 0, not the current balance of 10. Infinity is turned away just like
    // NaN, each with one warning, and the balance stays as it was.
    EXPECT_EQ(m.AddCurrency(CurrencyType::Soft, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(m.SpendCurrency(CurrencyType::Soft, std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    EXPECT_EQ(m.GetCurrency(CurrencyType::Soft), 10.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(GameSaveManagerTest, ThreeKeysAtMostAndNeverBelowNone) {
    GameSaveManager& m = Make();
    Engine::LogCapture log;
    EXPECT_EQ(m.DecreaseKeysCount(), 0);
    EXPECT_EQ(OnDisk().KeysForChests, 0) << "decreasing saves even at zero";
    EXPECT_EQ(m.IncreaseKeysCount(), 1);
    EXPECT_EQ(m.IncreaseKeysCount(), 2);
    EXPECT_EQ(m.IncreaseKeysCount(), 3);
    EXPECT_EQ(OnDisk().KeysForChests, 3);

    // Removing the file makes its existence a test for writing: if it is still absent after the
    // call, nothing was saved.
    std::filesystem::remove(savePath);
    EXPECT_EQ(m.IncreaseKeysCount(), 3);
    EXPECT_FALSE(FileExists()) << "a refused fourth key saves nothing";
    EXPECT_EQ(m.GetKeysCount(), 3);
    EXPECT_EQ(m.DecreaseKeysCount(), 2);
    EXPECT_EQ(OnDisk().KeysForChests, 2);

    int keyLines = 0;
    for (const auto& [level, text] : log.Lines())
        keyLines += text.rfind("GameSaveData.KeysForChests: ", 0) == 0;
    EXPECT_EQ(keyLines, 7) << "every key operation logs the count, the refused one too";
    EXPECT_TRUE(log.Has("GameSaveData.KeysForChests: 3"));
}

TEST_F(GameSaveManagerTest, EquippingALockedItemBuysItBeforeTheUpdate) {
    GameSaveManager& m = Make();
    // Item 2 is locked, so the purchase event comes first and the update second. No UpdateCurrency
    // appears, so equipping does not itself go through SpendCurrency; charging the player is left
    // to the caller.
    m.UseSkin(2, SkinType::Weapon);
    EXPECT_EQ(events, (std::vector<EventName>{EventName::BuyNewWeapon, EventName::UpdateWeaponSkin}));
    EXPECT_EQ(m.GameSaveData().CurrentWeaponID, 2);
    // The item taken off stays owned: it goes from Use to Unlock, not back to Lock. One item per
    // kind is in Use, and it matches the current ID.
    EXPECT_EQ(m.GameSaveData().WeaponDataSaves[0].SkinState, SkinState::Unlock);
    EXPECT_EQ(m.GameSaveData().WeaponDataSaves[2].SkinState, SkinState::Use);
    EXPECT_EQ(OnDisk(), m.GameSaveData());

    events.clear();
    m.UseSkin(0, SkinType::Weapon);
    EXPECT_EQ(events, std::vector<EventName>{EventName::UpdateWeaponSkin})
        << "an owned item is only re-equipped";
    EXPECT_EQ(m.GameSaveData().WeaponDataSaves[2].SkinState, SkinState::Unlock);

    events.clear();
    m.UseSkin(1, SkinType::Skin);
    EXPECT_EQ(events, (std::vector<EventName>{EventName::BuyNewBody, EventName::UpdateBodyFormSkin}));

    events.clear();
    // Leaves out the update event and nothing else: the locked item is still bought, announced and
    // saved.
    m.UseSkinWithoutUpdate(1, SkinType::Weapon);
    EXPECT_EQ(events, std::vector<EventName>{EventName::BuyNewWeapon});
    EXPECT_EQ(OnDisk().CurrentWeaponID, 1);
}

TEST_F(GameSaveManagerTest, EquippingTheEquippedItemDoesNothingAtAll) {
    GameSaveManager& m = Make();
    // A copy, not a reference; a reference would follow the live record and make the last
    // comparison meaningless.
    const GameSaveData before = m.GameSaveData();
    m.UseSkin(0, SkinType::Weapon);
    m.UseSkinWithoutUpdate(0, SkinType::Skin);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(FileExists());
    EXPECT_EQ(m.GameSaveData(), before);
}

TEST_F(GameSaveManagerTest, TryingOnShowsTheItemToListenersAndRestoresTheRecord) {
    GameSaveManager& m = Make();
    std::vector<std::pair<int, SkinState>> seen;
    // The listener reads the live record while TryOnSkin is still running. It must see body form 1
    // as current and in Use, so the record is changed before the event and put back after it. A
    // listener that stores the current ID during a try-on therefore keeps a passing value.
    EventManager::Subscribe(EventName::UpdateBodyFormSkin, [&] {
        seen.emplace_back(m.GameSaveData().CurrentSkinID, m.GameSaveData().SkinDataSaves[1].SkinState);
    });
    const GameSaveData before = m.GameSaveData();
    m.TryOnSkin(1, SkinType::Skin);
    EXPECT_EQ(seen, (std::vector<std::pair<int, SkinState>>{{1, SkinState::Use}}));
    EXPECT_EQ(m.GameSaveData(), before);
    EXPECT_FALSE(FileExists());

    m.TryOnSkin(99, SkinType::Skin);
    EXPECT_EQ(seen.size(), 1u) << "an unknown item shows nothing";
}

TEST_F(GameSaveManagerTest, LookupsByKindAndLockedItems) {
    GameSaveManager& m = Make();
    EXPECT_EQ(&m.GetDataSaveByType(SkinType::Weapon), &m.GameSaveData().WeaponDataSaves);
    EXPECT_EQ(&m.GetDataSaveByType(SkinType::Skin), &m.GameSaveData().SkinDataSaves);
    // Writing through the reference changes the number alone: the item states are not adjusted, so
    // UseSkin is the way to equip an item.
    m.GetIDByType(SkinType::Skin) = 1;
    EXPECT_EQ(m.GameSaveData().CurrentSkinID, 1) << "the equipped ID is writable through the reference";
    ASSERT_NE(m.GetSkinDataSaveByID(2, SkinType::Weapon), nullptr);
    EXPECT_EQ(m.GetSkinDataSaveByID(2, SkinType::Weapon)->SkinID, 2);
    // There are two body forms, with IDs 0 and 1, so ID 2 is found among the weapons but gives
    // null here.
    EXPECT_EQ(m.GetSkinDataSaveByID(2, SkinType::Skin), nullptr);

    // After this weapon 0 is Unlock, 1 is Use and 2 is Lock, so one locked item remains.
    m.UseSkin(1, SkinType::Weapon);
    const auto locked = m.GetLockedSkins(SkinType::Weapon);
    ASSERT_EQ(locked.size(), 1u);
    // The results point into the live list, not at copies, so they must not be kept while that
    // list is rebuilt.
    EXPECT_EQ(locked[0], &m.GameSaveData().WeaponDataSaves[2]);
    // An unknown kind gives an empty list here, whereas the look-ups in the next test throw.
    EXPECT_TRUE(m.GetLockedSkins(static_cast<SkinType>(7)).empty());
}

TEST_F(GameSaveManagerTest, AnUnknownKindNamesTheParameter) {
    GameSaveManager& m = Make();
    const auto bad = static_cast<SkinType>(5);
    // Runs one call and requires std::out_of_range with the parameter's name in its text. An
    // exception of another type is not caught here and fails the whole test.
    const auto expectSkinType = [](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("skinType"), std::string::npos) << e.what();
        }
    };
    expectSkinType([&] { m.GetDataSaveByType(bad); });
    expectSkinType([&] { m.GetIDByType(bad); });
    expectSkinType([&] { m.GetSkinDataSaveByID(0, bad); });
    expectSkinType([&] { m.UseSkin(0, bad); });
    // Uses ID 1 and still throws, so the kind is refused whichever item is asked for.
    expectSkinType([&] { m.UseSkinWithoutUpdate(1, bad); });
    expectSkinType([&] { m.TryOnSkin(0, bad); });
    expectSkinType([&] { m.CallProperUpdateEventByType(bad); });
    expectSkinType([&] { shop.GetSkinDataByType(bad); });
    expectSkinType([&] { shop.GetSkinDataByTypeAndID(bad, 0); });
    try {
        m.IncreaseLevel(static_cast<LevelType>(9));
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("currentLevelType"), std::string::npos) << e.what();
    }
    // The refused calls have changed no level and written no file.
    EXPECT_EQ(m.GameSaveData().OverallLevel, 0);
    EXPECT_FALSE(FileExists());
}

TEST_F(GameSaveManagerTest, BuildingStatesAreSetAndLookedUp) {
    GameSaveManager& m = Make();
    m.SetMetaBuildingState(1, MetaBuildingState::PremiumBuilding);
    EXPECT_EQ(m.GetMetaDataSaveByID(1).MetaBuildingState, MetaBuildingState::PremiumBuilding);
    EXPECT_EQ(OnDisk().MetaDataSaves[1].MetaBuildingState, MetaBuildingState::PremiumBuilding);
    try {
        // A missing building throws, while a missing item gives null: this look-up returns a
        // reference and has no way to say "none".
        m.GetMetaDataSaveByID(2);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("metaBuildingID"), std::string::npos);
    }
    std::filesystem::remove(savePath);
    // No building has ID 7. The call neither throws nor adds an entry on the reader's behalf; the
    // file removed above simply reappears.
    m.SetMetaBuildingState(7, MetaBuildingState::BaseBuilding);
    EXPECT_TRUE(FileExists()) << "saved even when no building matched";
}

// One step of the counter: the overall level before, the kind of level finished, and the values
// expected after. With three tutorial and ten starting levels, the tutorial index is the overall
// level capped at 3, and the starting index is the overall level minus 3, capped at 10. Overall 1
// gives 1 and -2; overall 41 gives 3 and 10, since 38 is cut to 10.
struct LevelStep {
    int overallBefore;
    LevelType type;
    int overallAfter, tutorialAfter, startingAfter, arenaAfter;
    const char* analyticsEvent;  // empty: none
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LevelCounter : public GameSaveManagerTest, public ::testing::WithParamInterface<LevelStep> {};

TEST_P(LevelCounter, KeepsTheStageIndicesInStepAndReports) {
    const LevelStep& c = GetParam();
    GameSaveManager& m = Make();
    m.GameSaveData().OverallLevel = c.overallBefore;
    // With these level counts 77 cannot come out of the calculation, so finding it afterwards
    // proves that the index was not recomputed, and losing it proves that it was.
    m.GameSaveData().TutorialLevel = 77;  // arena fights leave both stage indices alone
    m.GameSaveData().StartingLevel = 77;
    m.IncreaseLevel(c.type);
    const GameSaveData& d = m.GameSaveData();
    EXPECT_EQ(d.OverallLevel, c.overallAfter);
    EXPECT_EQ(d.TutorialLevel, c.tutorialAfter);
    EXPECT_EQ(d.StartingLevel, c.startingAfter);
    EXPECT_EQ(d.ArenaLevel, c.arenaAfter);
    EXPECT_EQ(OnDisk(), d);
    const std::vector<std::string> expected =
        *c.analyticsEvent ? std::vector<std::string>{c.analyticsEvent} : std::vector<std::string>{};
    // Compares the whole list, so an extra event fails as well. The number in the name is the
    // count after the step: 2 finished base levels become "3". Bonus levels raise the overall
    // level without reporting anything.
    EXPECT_EQ(analytics, expected);
}

// Three tutorial levels and ten starting levels.
INSTANTIATE_TEST_SUITE_P(
    Steps, LevelCounter,
    ::testing::Values(LevelStep{0, LevelType::Base, 1, 1, -2, 0, "Base_Level_Complited 1"},
                      LevelStep{2, LevelType::Base, 3, 3, 0, 0, "Base_Level_Complited 3"},
                      LevelStep{12, LevelType::Base, 13, 3, 10, 0, "Base_Level_Complited 13"},
                      LevelStep{40, LevelType::Bonus, 41, 3, 10, 0, ""},
                      LevelStep{0, LevelType::Bonus, 1, 1, -2, 0, ""},
                      LevelStep{5, LevelType::Arena, 5, 77, 77, 1, "Arena_Level_Complited 1"}));

TEST_F(GameSaveManagerTest, DecreasingTheLevelStopsAtZeroAndRecomputesTheStages) {
    GameSaveManager& m = Make();
    m.GameSaveData().OverallLevel = 5;
    // From 5 to 4: the tutorial index stays at its cap of 3, and the starting index is 4 - 3 = 1.
    m.DecreaseLevel();
    EXPECT_EQ(m.GameSaveData().OverallLevel, 4);
    EXPECT_EQ(m.GameSaveData().TutorialLevel, 3);
    EXPECT_EQ(m.GameSaveData().StartingLevel, 1);
    m.GameSaveData().OverallLevel = 0;
    m.DecreaseLevel();
    EXPECT_EQ(m.GameSaveData().OverallLevel, 0);
    EXPECT_EQ(m.GameSaveData().TutorialLevel, 0);
    // Nothing stops the starting index at zero: 0 - 3 = -3 means that three tutorial levels still
    // lie ahead.
    EXPECT_EQ(m.GameSaveData().StartingLevel, -3);
    EXPECT_EQ(OnDisk(), m.GameSaveData());
    EXPECT_TRUE(analytics.empty());
}

TEST_F(GameSaveManagerTest, ListsAreCompletedAgainstTheCatalogueAndBuildings) {
    // A record saved with other building counts gets a fresh building list; one with the right count is kept.
    GameSaveData saved;
    saved.WeaponDataSaves = {{0, SkinState::Unlock}, {1, SkinState::Use}, {2, SkinState::Lock}};
    saved.CurrentWeaponID = 1;
    // One building saved against two configured. The list is rebuilt, not extended, so the
    // BaseBuilding state of building 0 is lost, as the expectation below shows.
    saved.MetaDataSaves = {{0, MetaBuildingState::BaseBuilding}};
    // Must come before Make(), which loads the file.
    ASSERT_TRUE(SerializationManager::SaveGameData(saved));
    GameSaveManager& m = Make();
    EXPECT_EQ(m.GameSaveData().WeaponDataSaves, saved.WeaponDataSaves) << "a list of the right size is kept";
    ASSERT_EQ(m.GameSaveData().SkinDataSaves.size(), 2u) << "an empty list is filled";
    EXPECT_EQ(m.GameSaveData().MetaDataSaves, (std::vector<MetaDataSave>{{0, MetaBuildingState::NotBuilt},
                                                                         {1, MetaBuildingState::NotBuilt}}));

    m.SetMetaBuildingState(1, MetaBuildingState::BaseBuilding);
    // Running the initialisation again with a matching count must leave the states alone, so it
    // can be repeated without undoing progress.
    m.StoreDataSaveInit();
    EXPECT_EQ(m.GameSaveData().MetaDataSaves[1].MetaBuildingState, MetaBuildingState::BaseBuilding);

    // The file on disk now holds two building entries; with none configured, the list still ends
    // up empty.
    GameSaveManager none(Buildings(0));
    none.Construct(&levels, &shop);
    EXPECT_TRUE(none.GameSaveData().MetaDataSaves.empty()) << "no buildings configured, no building entries";
    GameSaveManager unconfigured;
    // Without a configuration the manager offers an empty one instead of failing, and Construct
    // accepts null level counts.
    unconfigured.Construct(nullptr, &shop);
    EXPECT_TRUE(unconfigured.MetaConfig().BuildingSettingsArray().empty());
}

TEST_F(GameSaveManagerTest, ACatalogueThatChangedSizeKeepsWhatThePlayerOwns) {
    GameSaveData saved;
    saved.WeaponDataSaves = {{0, SkinState::Unlock},
                             {1, SkinState::Use}};  // written when there were two weapons
    saved.CurrentWeaponID = 1;
    saved.SkinDataSaves = {
        {0, SkinState::Unlock}, {1, SkinState::Unlock}, {2, SkinState::Use}};  // one was removed
    saved.CurrentSkinID = 2;
    ASSERT_TRUE(SerializationManager::SaveGameData(saved));
    GameSaveManager& m = Make();
    const GameSaveData& d = m.GameSaveData();
    // Growing from two weapons to three keeps both saved states and adds the new weapon as Lock.
    // This differs from the building list, which starts afresh when its size changes.
    EXPECT_EQ(d.WeaponDataSaves,
              (std::vector<SkinDataSave>{{0, SkinState::Unlock}, {1, SkinState::Use}, {2, SkinState::Lock}}));
    EXPECT_EQ(d.CurrentWeaponID, 1);
    // Body form 2 was equipped and is dropped. Item 0 moves from Unlock to Use and the current ID
    // returns to 0, so the state and the ID still agree; item 1 stays owned.
    EXPECT_EQ(d.SkinDataSaves, (std::vector<SkinDataSave>{{0, SkinState::Use}, {1, SkinState::Unlock}}))
        << "the equipped body form left the catalogue: the starter one is worn again";
    EXPECT_EQ(d.CurrentSkinID, 0);
    EXPECT_EQ(m.GetLockedSkins(SkinType::Weapon).size(), 1u);
}

TEST_F(GameSaveManagerTest, ResetStartsOverAndSaves) {
    GameSaveManager& m = Make();
    // Changes currency, equipment and level, so that a reset which forgets one of them is noticed.
    m.AddCurrency(CurrencyType::Soft, 500);
    m.UseSkin(2, SkinType::Weapon);
    m.IncreaseLevel(LevelType::Base);
    m.Reset();
    // This manager reads the file Reset wrote, so matching weapon lists show that the starter
    // state survives a restart.
    GameSaveManager fresh(Buildings(2));
    fresh.Construct(&levels, &shop);
    EXPECT_EQ(m.GameSaveData().WeaponDataSaves, fresh.GameSaveData().WeaponDataSaves);
    EXPECT_EQ(m.GameSaveData().OverallLevel, 0);
    EXPECT_TRUE(m.GameSaveData().Currencies.empty());
    EXPECT_EQ(OnDisk(), m.GameSaveData());
}

}  // namespace

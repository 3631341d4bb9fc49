// Analytics lines as they reach analytics.jsonl: level start, failure and completion with their exact names
// and numbers, arena fights, the loading time parameter, the advert and design events, play-time milestones
// across runs, and Saveable values in the preference store.
#include "engine/services/AnalyticsSink.h"
#include "game/services/Analytic.h"
#include "game/services/analytics/AnalyticsEventSender.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/OpenEventScript.h"
#include "game/services/analytics/PlaytimeAchivements.h"
#include "game/services/analytics/Saveable.h"
#include "tests/game/services/ServicesTestKit.h"

namespace servicestest {
namespace {

using DEV::Scripts::Services::Analytic;
using DEV::Scripts::Services::AnalyticsEventSender;
using Korvel::Internal::Saveable;
using Korvel::Internal::Analytics::PlaytimeAchivements;

// Each call writes its line to analytics.jsonl at once, so the list checked below is the exact
// order of the calls and no frame has to run. The number sits inside the name: Start_12_level for
// a level, Arena_3_Start for an arena.
TEST_F(ServicesWorld, LevelAndArenaEventsCarryTheirExactNames) {
    // Level 1 started, failed, revived (the gameplay screen opens again) and won.
    Analytic::StartLevel(1);
    Analytic::FailedLevel(1);
    // Opening the same level again gives a second Start_1_level; starts are not merged.
    Analytic::StartLevel(1);
    Analytic::CompleteLevel(1);
    Analytic::StartLevel(12);
    Analytic::ArenaStart(3);
    Analytic::ArenaComplete(3);
    Analytic::ArenaFailed(4);
    Analytic::LoadingTime(2.5f);
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"Start_1_level", "Failed_1_level", "Start_1_level",
                                        "Complete_1_level", "Start_12_level", "Arena_3_Start",
                                        "Arena_3_Complete", "Arena_4_Failed", "First_Loaded_Time"}));
    const auto events = Events();
    EXPECT_TRUE(events.front().contains("time"));
    // 2.5 has an exact float form, so widening it to the double kept in the JSON loses nothing and
    // the strict comparison holds.
    EXPECT_DOUBLE_EQ(events.back()["parameters"]["Loaded_time"].get<double>(), 2.5);
}

TEST_F(ServicesWorld, AdvertAndDesignEventsKeepTheirFields) {
    // The first argument serves twice, as the event's name and as the key under which the second
    // argument is stored.
    AnalyticsEventSender::SendAdEvent("RewardedVideo", "FreeKeys");
    // With three arguments the parameters chain: Upgrade holds "Health", and Health in turn holds
    // 3.0. The two-argument form below puts the number straight under the event's own name.
    AnalyticsEventSender::SendDesignEvent("Upgrade", "Health", 3.0f);
    AnalyticsEventSender::SendDesignEvent("WithdrawIncomeX2", 5.0f);
    const auto events = Events();
    // Fatal on a wrong count, because the indexing that follows would run past the end of the
    // vector.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "RewardedVideo");
    EXPECT_EQ(events[0]["parameters"]["RewardedVideo"], "FreeKeys");
    EXPECT_EQ(events[1]["parameters"]["Upgrade"], "Health");
    EXPECT_DOUBLE_EQ(events[1]["parameters"]["Health"].get<double>(), 3.0);
    EXPECT_DOUBLE_EQ(events[2]["parameters"]["WithdrawIncomeX2"].get<double>(), 5.0);
}

// The tracker adds played seconds to the playTime preference and reports a milestone when a whole
// minute strictly beyond it is reached. Writing playTime one second short of a minute saves
// simulating the hours between: 359 plus one second is 360, minute 6, which is beyond 5.
TEST_F(ServicesWorld, PlayTimeMilestonesAreReportedOnceAtTheFollowingWholeMinute) {
    PlaytimeAchivements::ResetAccumulator();
    auto* tracker = GameObject::Create("Playtime")->AddComponent<PlaytimeAchivements>();
    EXPECT_TRUE(PlayerPrefs::HasKey("startTime"));
    EXPECT_GT(PlaytimeAchivements::startTime(), 1.6e9);
    // The default of -1 tells a stored 0 from a missing key, so this proves the flag was written
    // when the component was added.
    EXPECT_EQ(PlayerPrefs::GetInt("playTimeAchivements_5", -1), 0);
    RunSeconds(59);
    EXPECT_TRUE(EventNames().empty());
    PlayerPrefs::SetInt("playTime", 5 * 60 - 1);  // the fifth minute passes: not yet strictly beyond it
    RunSeconds(1);
    EXPECT_TRUE(EventNames().empty());
    PlayerPrefs::SetInt("playTime", 6 * 60 - 1);
    // 1.02 seconds is 61 frames; the spare frame makes sure that a full second has been added up
    // despite rounding.
    RunSeconds(1.02f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PlayTime_5"}));
    (void)tracker;

    // The next run remembers it; a run starting 400 minutes in reports the seven others together.
    world.Clear();
    // Dropping the open store makes the next preference access read from disk, as a new run would.
    // The accumulator is static and outlives the cleared world, so it is reset separately.
    PreferenceStore::CloseShared();
    PlaytimeAchivements::ResetAccumulator();
    // One second later the count is 24060, which is 401 minutes. At exactly 400 the last milestone
    // would still be held back.
    PlayerPrefs::SetInt("playTime", 401 * 60 - 1);
    GameObject::Create("Playtime")->AddComponent<PlaytimeAchivements>();
    RunSeconds(1.02f);
    // The file still holds the first run's line, so a single PlayTime_5 here shows that its stored
    // flag stopped a second report.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"PlayTime_5", "PlayTime_10", "PlayTime_20", "PlayTime_40",
                                        "PlayTime_80", "PlayTime_150", "PlayTime_250", "PlayTime_400"}));
    // The suffix is a milestone's position in the list, not its minutes: no milestone lies at 4
    // minutes.
    EXPECT_EQ(PlayerPrefs::GetInt("playTimeAchivements_4"), 1);
}

TEST_F(ServicesWorld, StartUpLinesAndSaveableValues) {
    LogCapture log;
    Korvel::Internal::Analytics::AnalyticsManager::Initialize(true);
    EXPECT_TRUE(Korvel::Internal::Analytics::AnalyticsServiceProvider::app);
    GameObject::Create("Open")->AddComponent<Korvel::Internal::Scripts::OpenEventScript>();
    loop.RunFrames(1);
    EXPECT_TRUE(log.Has("[Korvel SDK] App open event tracked"));
    EXPECT_FALSE(PlayerPrefs::GetString("LaunchDate").empty());
    EXPECT_FALSE(log.Has("[Korvel SDK] Retention event tracked"));

    // Constructing with a default writes nothing, so the value reads 7 while the key still counts
    // as unset.
    Saveable<int> coins("saveable_coins", 7);
    EXPECT_FALSE(coins.IsSetted());
    EXPECT_EQ(coins.value(), 7);
    coins.SetValue(7);  // unchanged: nothing stored
    EXPECT_FALSE(coins.IsSetted());
    coins.SetValue(12);
    EXPECT_EQ(PlayerPrefs::GetString("saveable_coins"), "{\"value\":12}");
    // A stored value wins over the default, here 12 over 0.
    Saveable<int> again("saveable_coins", 0);
    EXPECT_EQ(static_cast<int>(again), 12);
    // Text that cannot be parsed falls back to the default given to that instance and does not
    // throw.
    PlayerPrefs::SetString("saveable_coins", "not json");
    EXPECT_EQ(Saveable<int>("saveable_coins", 3).value(), 3);
}

}  // namespace
}  // namespace servicestest

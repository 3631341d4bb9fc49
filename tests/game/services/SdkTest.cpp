// The in-house SDK's settings and prompts: a fresh install's player settings, the review prompt at levels 8
// and 11 until answered, the tracking consent stored for the mediation, and legal links opened only when
// they are https.
#include <regex>

#include "engine/assets/AssetDatabase.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/TypeRegistration.h"
#include "game/save/GameSaveManager.h"
#include "game/services/sdk/AllowTrackingScreen.h"
#include "game/services/sdk/KorvelSettings.h"
#include "game/services/sdk/LegalLinks.h"
#include "game/services/sdk/ReviewScreen.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/services/sdk/StoreReviewManager.h"
#include "tests/game/services/ServicesTestKit.h"

namespace servicestest {
namespace {

using DEV::Scripts::Save::GameSaveManager;
using Korvel::Internal::Scripts::ReviewScreen;
using Korvel::Internal::Scripts::Settings;
using Korvel::Internal::Scripts::StoreReviewManager;

TEST_F(ServicesWorld, AFreshInstallStoresTheSdkPlayerSettingsOnce) {
    // The flag is static and may hold a value from elsewhere; clearing it means the true below was
    // set by this load.
    Settings::IsFirstRun = false;
    Settings::LoadPlayerSettings();
    EXPECT_TRUE(Settings::IsFirstRun);
    // A default of -1 can't be mistaken for a stored 1 or 0, so these lines prove that the keys
    // were written.
    EXPECT_EQ(PlayerPrefs::GetInt("vibro", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 1);
    EXPECT_TRUE(
        std::regex_match(PlayerPrefs::GetString("start_game_stamp"), std::regex(R"(\d{4}-\d{2}-\d{2})")));
    const std::string id = PlayerPrefs::GetString("korvel_internal_user_id");
    EXPECT_TRUE(
        std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << id;
    EXPECT_EQ(Settings::UserId, id);
    EXPECT_GT(Settings::GetStartGameDate().time_since_epoch().count(), 0);

    // The next run reads what was stored: same id, flags kept, not a first run.
    PlayerPrefs::SetInt("vibro", 0);
    // Closing the store forces the second load to read from disk. The static flag is cleared as
    // well, or the true from the first load would still be there.
    PreferenceStore::CloseShared();
    Settings::IsFirstRun = false;
    Settings::LoadPlayerSettings();
    EXPECT_FALSE(Settings::IsFirstRun);
    EXPECT_FALSE(Settings::VibrationIsActive);
    EXPECT_TRUE(Settings::SoundIsActive);
    EXPECT_EQ(Settings::UserId, id);
    PlayerPrefs::SetString("start_game_stamp", "garbage");
    // An unreadable stamp gives the date 0001-01-01 and not an error, so callers always get a
    // valid date.
    EXPECT_EQ(Settings::GetStartGameDate(), std::chrono::sys_days{std::chrono::year{1} / 1 / 1});
}

// Drives the review prompt the way the game does, through the saved level count and the
// level-loaded event, with a store manager that counts the review requests.
class ReviewPrompt : public ServicesWorld {
protected:
    // Kept apart from SetUp so that a test can clear the world and build the objects again as a
    // later run.
    void Build() {
        GameObject* go = GameObject::Create("Review");
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
        review = go->AddComponent<ReviewScreen>();
        review->Construct(&save, nullptr);
        review->Close(true);  // screens start closed until something opens them
        store = GameObject::Create("Store")->AddComponent<StoreReviewManager>();
    }
    // Loads the level after `won` won levels; true when the prompt opened.
    bool LoadLevelAfter(int won) {
        // OverallLevel counts won levels, so the level being loaded is one higher: 7 won means
        // level 8, and 10 won means level 11. It is set before the event, whose handling depends
        // on it.
        save.GameSaveData().OverallLevel = won;
        // Handlers run inside Raise, so the screen's state can be read straight after it without a
        // frame.
        Korvel::EventManager::Raise(Korvel::EventName::LevelLoadingCompleted);
        return review->gameObject()->activeSelf() && review->Opened();
    }
    GameSaveManager save;
    ReviewScreen* review = nullptr;
    StoreReviewManager* store = nullptr;
};

TEST_F(ReviewPrompt, ShownAtLevelsEightAndElevenUntilAnswered) {
    Build();
    EXPECT_EQ(PlayerPrefs::GetInt("isEnableToShow", -1), 1);
    // The counts 6 and 8 lie either side of 7, and 9 and 11 either side of 10, so a rule that is
    // off by one level fails here.
    for (int won : {0, 5, 6, 8, 9, 11, 20})
        EXPECT_FALSE(LoadLevelAfter(won)) << won;
    EXPECT_TRUE(LoadLevelAfter(7));
    review->Close(true);
    EXPECT_TRUE(LoadLevelAfter(7)) << "loading level 8 again shows it while unanswered";
    // A good mark goes on to the store once and clears isEnableToShow. That stored flag is what
    // keeps the prompt shut at level 11 below.
    review->SetGoodMark();
    loop.RunFrames(5);
    EXPECT_EQ(store->ReviewsRequested(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isEnableToShow"), 0);
    EXPECT_FALSE(review->gameObject()->activeSelf());
    EXPECT_FALSE(LoadLevelAfter(10));
}

// A bad mark ends the prompting just as a good one does, but sends nothing to the store.
TEST_F(ReviewPrompt, ABadMarkAtLevelEightMeansNeverAtLevelEleven) {
    Build();
    ASSERT_TRUE(LoadLevelAfter(7));
    review->SetBadMark();
    loop.RunFrames(5);
    EXPECT_FALSE(review->gameObject()->activeSelf());
    EXPECT_EQ(store->ReviewsRequested(), 0);
    // A later run reads the stored answer.
    world.Clear();
    // With the world rebuilt and the store read again from disk, the preference is what carries
    // the answer over.
    PreferenceStore::CloseShared();
    Build();
    EXPECT_FALSE(LoadLevelAfter(10));
}

TEST_F(ServicesWorld, TrackingConsentIsStoredForTheMediation) {
    EXPECT_TRUE(AdMediation::IsConsentRequired());
    EXPECT_EQ(AdMediation::Consent(), AdConsent::Undecided);
    auto* screen =
        GameObject::Create("Tracking")->AddComponent<Korvel::Internal::Scripts::AllowTrackingScreen>();
    // The screen's two answers are called in turn to show that a later choice replaces an earlier
    // one.
    screen->Deny();
    EXPECT_EQ(AdMediation::Consent(), AdConsent::Denied);
    screen->Allow();
    // Closing the store before reading shows that the acceptance reached the disk and is not just
    // held in memory.
    PreferenceStore::CloseShared();
    EXPECT_EQ(AdMediation::Consent(), AdConsent::Accepted);
    EXPECT_FALSE(AdMediation::IsConsentRequired());
}

TEST(LegalLinks, OnlyHttpsLinksAreOpened) {
    std::vector<std::string> opened;
    // The handler stands in for the system's browser and records what would be opened. It holds a
    // reference to the local vector, so it is removed at the end of the test before the vector
    // goes.
    UrlOpener::SetHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Besides other schemes, the list has https links with no host, a host with a space in it, and
    // a scheme that merely begins like https.
    for (const char* bad : {"http://jointblade.example/privacy", "file:///etc/passwd", "javascript:alert(1)",
                            "", "https://", "https:///x", "https://a b", "HTTPS-ish://x", "ftp://x"})
        EXPECT_FALSE(Korvel::Internal::LegalLinks::Open(bad)) << bad;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Korvel::Internal::LegalLinks::Open("https://jointblade.example/terms"));

    // The shipped record's links are both https and open.
    DEV::Scripts::RegisterGameTypes();
    // The links come from a record in the shipped data, so the types are registered and the global
    // database pointed at that folder before either link is asked for.
    AssetDatabase::Global().SetRoot(JB_DATA_DIR);
    EXPECT_TRUE(Korvel::Internal::LegalLinks::OpenPrivacyPolicy());
    EXPECT_TRUE(Korvel::Internal::LegalLinks::OpenTermsOfService());
    // One link opened directly plus the two from the record; the refused ones added nothing.
    EXPECT_EQ(opened.size(), 3u);
    UrlOpener::SetHandler({});
}

}  // namespace
}  // namespace servicestest

// Reward popups from data: coins, blocks and a skin offered for a rewarded video and given only when it
// finishes, the refuse button shown after real seconds over a paused game, the multiplier countdown with
// pause, and the warning popup slowing the game while it shows.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TypeRegistration.h"
#include "game/save/GameSaveManager.h"
#include "game/services/ServiceRegistration.h"
#include "game/ui/screens/PopupRewardScreen.h"
#include "game/ui/screens/PopupScreen.h"
#include "game/ui/screens/RewardButtonTimer.h"
#include "tests/game/services/ServicesTestKit.h"

namespace servicestest {
namespace {

using DEV::Scripts::Save::CurrencyType;
using DEV::Scripts::Save::GameSaveManager;
using DEV::Scripts::UI::InterWarningPopup;
using DEV::Scripts::UI::PopupRewardScreen;
using DEV::Scripts::UI::RewardButtonTimer;

// Popups are built from prefab fixtures as the game would build them, then wired by hand to a save
// that the test can read. The services' world underneath supplies the frame loop, the adverts and
// the recorded events.
class RewardPopups : public ServicesWorld {
protected:
    // The base set-up runs first to reset the shared state. Both sets of types are registered
    // before the database is used, since the prefabs name their components by type.
    void SetUp() override {
        ServicesWorld::SetUp();
        DEV::Scripts::RegisterGameTypes(registry);
        DEV::Scripts::Services::RegisterServiceTypes(registry);
        // The fixtures use the services' types, so they live beside the test with a database of their own.
        database = std::make_unique<AssetDatabase>(
            std::string(JB_SOURCE_DIR) + "/tests/game/services/fixtures", &registry);
    }
    // Returns null after recording a failure. EXPECT is used because the fatal ASSERT macros
    // return without a value and do not compile in a function that returns one.
    GameObject* Spawn(const std::string& key) {
        std::string error;
        auto prefab = database->Load<Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        if (!prefab) return nullptr;
        InstantiateParams params;
        params.registry = &registry;
        // Injection is off, so a screen that needs the save has to receive it through Construct,
        // as SpawnRewardPopup does.
        params.inject = false;
        InstantiateResult r = TryInstantiate(*prefab, nullptr, params);
        EXPECT_TRUE(r.root) << r.error;
        return r.root;
    }
    PopupRewardScreen* SpawnRewardPopup() {
        GameObject* root = Spawn("RewardPopup");
        auto* popup = root ? root->GetComponent<PopupRewardScreen>() : nullptr;
        if (popup) popup->Construct(&save, nullptr);
        return popup;
    }
    // Declared before the database, which keeps a pointer to it: members are destroyed in reverse
    // order, so the registry goes after its user.
    TypeRegistry registry;
    std::unique_ptr<AssetDatabase> database;
    GameSaveManager save;
};

// Follows one paused coin offer through a skipped video and a finished one. The refuse button and
// the advert run on real time, because the offer sets the game's time scale to 0.
TEST_F(RewardPopups, ChestCoinsArePaidOnlyByAFinishedVideoAndTheRefuseButtonComesInRealTime) {
    StartAds(AdMode::Test);
    PopupRewardScreen* popup = SpawnRewardPopup();
    ASSERT_TRUE(popup);
    const double before = save.GetCurrency(CurrencyType::Soft);
    // The last argument asks for the game to be paused; the blocks offer in the next test passes
    // false and the time scale stays at 1.
    popup->Show(CurrencyType::Soft, 150.5, true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(popup->AmountText()->text(), "150");  // ties to even
    loop.RunFrames(5);
    EXPECT_TRUE(popup->ClaimButton()->interactable());
    EXPECT_FALSE(popup->RejectButton()->interactable());
    RunSeconds(1.6f);  // real seconds pass while the game stands still
    EXPECT_TRUE(popup->RejectButton()->interactable());

    // A skipped video changes nothing: the popup stays open for another try.
    popup->ClaimButton()->onClick.Invoke();
    // One second is short of the rewarded length, so closing here counts as a skip.
    RunSeconds(1);
    bridge->CloseButton()->onClick.Invoke();
    EXPECT_DOUBLE_EQ(save.GetCurrency(CurrencyType::Soft), before);
    EXPECT_TRUE(popup->ClaimButton()->interactable());

    popup->ClaimButton()->onClick.Invoke();
    // A tenth of a second past the rewarded length, so the video counts as finished when it is
    // closed.
    RunSeconds(AdMediation::RewardedSeconds() + 0.1f);
    bridge->CloseButton()->onClick.Invoke();
    // The tolerance of 0.51 accepts the full 150.5 as well as a payment rounded to 150 or 151.
    EXPECT_NEAR(save.GetCurrency(CurrencyType::Soft), before + 150.5, 0.51);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "hiding resumes the game";
    EXPECT_FALSE(popup->ClaimButton()->interactable());
    const auto names = EventNames();
    // Keeps size() - 2 below from wrapping round, as the size is unsigned.
    ASSERT_GE(names.size(), 2u);
    const auto events = Events();
    // The finished claim leaves two placements at the end of the log, and their order matters:
    // ChestCoins first, LevelCompleteMultiplyCoins last.
    EXPECT_EQ(events[events.size() - 2]["parameters"]["RewardedVideo"], "ChestCoins");
    EXPECT_EQ(events.back()["parameters"]["RewardedVideo"], "LevelCompleteMultiplyCoins");
}

TEST_F(RewardPopups, BlocksAndRefusalsGiveWhatTheOfferSays) {
    // Instant mode completes the video inside the click, so the balance is checked below without
    // running a frame.
    StartAds(AdMode::Instant);
    PopupRewardScreen* popup = SpawnRewardPopup();
    ASSERT_TRUE(popup);
    const double blocks = save.GetCurrency(CurrencyType::Hard);
    popup->Show(CurrencyType::Hard, 7, false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    popup->ClaimButton()->onClick.Invoke();
    EXPECT_DOUBLE_EQ(save.GetCurrency(CurrencyType::Hard), blocks + 7);
    EXPECT_EQ(Events().back()["parameters"]["RewardedVideo"], "FreeBlocks");

    // Refused: nothing is given, and the claim of the old offer is gone.
    const double coins = save.GetCurrency(CurrencyType::Soft);
    // A new offer replaces the claimed one, and hiding it is the refusal. The click after that is
    // invoked directly on the button, so it shows that no claim is left behind it, whatever the
    // button's state.
    popup->Show(CurrencyType::Soft, 300, true);
    popup->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    popup->ClaimButton()->onClick.Invoke();
    EXPECT_DOUBLE_EQ(save.GetCurrency(CurrencyType::Soft), coins);
}

// Counting from 5 to 2 shows four values, one per second: 5 on the first frame, 4 a second later,
// then 3 and 2. The end comes a full second after the 2, so the last value has its time on screen.
TEST_F(RewardPopups, TheMultiplierCountsDownOncePerSecondAndHoldsWhilePaused) {
    GameObject* go = GameObject::Create("Timer");
    auto* timer = go->AddComponent<RewardButtonTimer>();
    std::vector<int> shown;
    int ends = 0;
    timer->SetStartAndStopValue(5, 2)->OnChange([&](int v) { shown.push_back(v); })->OnEnd([&] { ++ends; });
    timer->Begin();
    loop.RunFrames(1);
    EXPECT_EQ(shown, (std::vector<int>{5}));
    EXPECT_EQ(timer->RemainingDuration(), 4) << "one below the multiplier on screen";
    RunSeconds(1.0f);
    EXPECT_EQ(shown, (std::vector<int>{5, 4}));
    // The three paused seconds are dropped, not caught up: after resuming, 2.05 seconds bring just
    // two more values.
    timer->SetPaused(true);
    RunSeconds(3.0f);
    EXPECT_EQ(shown, (std::vector<int>{5, 4}));
    EXPECT_EQ(timer->RemainingDuration(), 3);
    timer->SetPaused(false);
    // 123 frames, three more than two seconds need, so that rounding in the frame times cannot
    // hide the second step.
    RunSeconds(2.05f);
    EXPECT_EQ(shown, (std::vector<int>{5, 4, 3, 2}));
    EXPECT_EQ(ends, 0);
    RunSeconds(1.0f);
    EXPECT_EQ(ends, 1);
    RunSeconds(3.0f);
    EXPECT_EQ(ends, 1) << "the end forgets the callbacks";
}

// The popup drives both the time scale and the physics step, and has to put both back when it is
// refused.
TEST_F(RewardPopups, TheWarningPopupSlowsTheGameWhileItShows) {
    GameObject* root = Spawn("WarningPopup");
    ASSERT_TRUE(root);
    auto* popup = root->GetComponent<InterWarningPopup>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->RootObject()->activeSelf());
    EXPECT_EQ(popup->CoinAmount(), 500);
    popup->Show();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    // 0.02 × 0.3 = 0.006: the fixed step shrinks with the time scale, so physics keeps its number
    // of steps per real second.
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.006f, 1e-6f);
    EXPECT_TRUE(popup->RootObject()->activeSelf());
    // Three real seconds are only 0.9 seconds of game time at this scale; by then the refuse
    // button has grown to full size.
    loop.RunFrames(60 * 3);
    Transform* reject = popup->RootObject()->transform()->Find("Panel/Reject");
    EXPECT_NEAR(reject->localScale().x, 1.0f, 1e-3f);
    reject->gameObject()->GetComponent<Button>()->onClick.Invoke();
    // Time is restored by the click itself, before another frame runs, while the popup's object is
    // checked for being hidden two seconds later.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6f);
    loop.RunFrames(60 * 2);
    EXPECT_FALSE(popup->RootObject()->activeSelf());
}

}  // namespace
}  // namespace servicestest

// The whole start-up through the real loop, headless, on the game's own data: the SDK bootstrap, the game
// scene, the first level under the title screen, the main menu, the first touch, and the next level load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Attribution.h"
#include "engine/services/ConnectivityProbe.h"
#include "engine/services/DataDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/save/GameSaveManager.h"
#include "game/services/InterstitialShower.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/ads/InGameAdSurface.h"
#include "game/services/ads/InGameAdsBridge.h"
#include "game/services/ads/InternetChecker.h"
#include "game/services/analytics/OpenEventScript.h"
#include "game/services/analytics/PlaytimeAchivements.h"
#include "game/services/sdk/AllowTrackingScreen.h"
#include "game/services/sdk/KorvelInternalBehaviour.h"
#include "game/services/sdk/ReviewScreen.h"
#include "game/services/sdk/StoreReviewManager.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "game/ui/screens/PopupRewardScreen.h"
#include "tests/app/BootedGame.h"

using namespace DEV::Scripts;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

namespace {

// Each test boots the game afresh and judges it by the objects found in its world and by the names
// of the events it raised. SetUp boots, and Boot calls OnFreshBus after resetting the bus and
// before Start, so _events holds even the first loading events. The tests then run frames until
// the main menu, since States() is null until the game scene is in. From there they act by touch,
// by setting states or by calling the found objects, and tick more frames for whatever takes time.
class GameFlowTest : public JbTest::BootedGame {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can rely on a
    // game that has started.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot("flow")); }
    /// Every event the game raises, by name, from the start of the boot.
    void OnFreshBus() override {
        // The range is written by hand: an event numbered above 26 would not be recorded, and a
        // check that it was never raised would pass regardless.
        for (int n = 0; n <= 26; ++n) {
            const auto name = static_cast<EventName>(n);
            // The name is captured by value because it ends with each pass of the loop. The
            // captured `this` ties the listener to the fixture, which is why TearDown resets the
            // bus before _events is destroyed.
            EventManager::Subscribe(name, [this, name] { _events.push_back(Korvel::ToString(name)); });
        }
    }
    // Injects one pointer event and runs one frame, so the game has handled it when the caller
    // checks. Down and Up are separate calls and therefore fall in different frames. On a 1000 x
    // 500 screen the finger is at (500, 200).
    void Touch(Engine::PointerPhase phase) {
        Engine::Input::InjectPointer(
            {0, phase, {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.4f}});
        _loop.Tick(kFrame);
    }

    // Names in the order raised. A test clears the list when it wants to judge only what comes
    // next.
    std::vector<std::string> _events;
};

TEST_F(GameFlowTest, StartUpReachesTheMainMenuWithItsEventsAndLogLines) {
    // The default limit of 1200 frames is 20 s of game time. Running out returns false and ends
    // the test here, before the pointers below are used.
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    // The first load: no Reset before the level is announced as loaded.
    const std::vector<std::string> expected = {"LevelLoadingStart", "LevelLoadingCompleted"};
    // Must be fatal: with fewer than two entries, begin() + 2 on the next line would run past the
    // end of the list.
    ASSERT_GE(_events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(_events.begin(), _events.begin() + 2), expected);
    // Counts over everything raised up to the main menu, not just the two events compared above.
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "Reset"), 0);
    ASSERT_NE(Loader()->LoadedLevel(), nullptr);
    EXPECT_EQ(Loader()->LoadedLevel()->gameObject()->name(), "Tutorial_01");
    ASSERT_NE(Loader()->LoadedEnvironment(), nullptr);
    EXPECT_EQ(Loader()->LoadedEnvironment()->name(), "Meadow");
    EXPECT_TRUE(States()->IsFirstStart());
    // The interface speaks a shipped language from the start (English unless asked or the system says
    // otherwise).
    EXPECT_FALSE(Engine::Localization::CurrentLanguage().empty());
    EXPECT_FALSE(Engine::Localization::GetTranslation("LEVEL").empty());

    const std::string log = LogText();
    EXPECT_NE(log.find("<color=#00FF00>[Korvel SDK] KorvelSDK initialized!</color>"), std::string::npos);
    // The searched text stops before the duration, which differs from run to run; the same goes
    // for the level and environment lines.
    EXPECT_NE(log.find("Game scene loaded in "), std::string::npos);
    EXPECT_NE(log.find("Level [Tutorial_01] loaded in "), std::string::npos);
    EXPECT_NE(log.find("Environment [Meadow] loaded in "), std::string::npos);
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;
}

TEST_F(GameFlowTest, FirstTouchStartsPlayAndTheNextLoadRaisesResetBeforeCompletion) {
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    // Input stays blocked until the title screen has gone; give the overlay its fade.
    for (int i = 0; i < 60; ++i)
        _loop.Tick(1.0 / 60.0);
    // Touch runs a single frame, so play has to start in the very frame that sees the finger go
    // down.
    Touch(Engine::PointerPhase::Down);
    EXPECT_EQ(States()->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(States()->IsFirstStart()) << "cleared after LevelStart";
    EXPECT_NE(std::find(_events.begin(), _events.end(), "LevelStart"), _events.end());
    Touch(Engine::PointerPhase::Up);

    // Without this, the LevelLoadingCompleted left from the first load would end the wait below at
    // once, before the new load had finished.
    _events.clear();
    Loader()->LoadNextLevel();
    ASSERT_TRUE(
        RunUntil([&] { return std::count(_events.begin(), _events.end(), "LevelLoadingCompleted") > 0; }));
    // Both iterators point into _events, so no frame may run while they are in use: a new event
    // could reallocate the list. With LevelLoadingStart, Reset, LevelLoadingCompleted the
    // positions compared are 1 and 2.
    const auto reset = std::find(_events.begin(), _events.end(), "Reset");
    const auto done = std::find(_events.begin(), _events.end(), "LevelLoadingCompleted");
    ASSERT_NE(reset, _events.end()) << "every load after the first raises Reset";
    EXPECT_LT(reset, done);
    EXPECT_EQ(States()->CurrentGameState(), GameState::MainMenu) << "Reset returns to the main menu";
}

TEST_F(GameFlowTest, TheSdkSceneCarriesTheAdvertObjectsAndARewardedVideoPaysInItsCallback) {
    // Boot does not reset attribution, so a start made in an earlier test of the same process
    // could otherwise satisfy the last check here.
    Engine::Attribution::Reset();
    using namespace DEV::Scripts::Services;
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    auto* sdk = Korvel::Internal::KorvelInternalBehaviour::Instance();
    ASSERT_NE(sdk, nullptr);
    ISAdManager* ads = ISAdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->AdsInit());
    // Comparing roots rather than parents lets the objects sit at any depth of the scene's
    // hierarchy.
    EXPECT_EQ(ads->gameObject()->transform()->root(), sdk->transform()->root())
        << "the advert manager lives in the SDK scene, beside the bootstrap";
    const Engine::Transform* sdkRoot = sdk->transform()->root();
    // Held as base pointers so that one loop can check them all. A lookup that finds nothing stays
    // null, and the index in the message tells which one: 0 is PlaytimeAchivements, 4 is
    // InGameAdsBridge.
    const std::vector<const Engine::Component*> services = {
        _world.FindObjectOfType<Korvel::Internal::Analytics::PlaytimeAchivements>(true),
        _world.FindObjectOfType<Korvel::Internal::Scripts::OpenEventScript>(true),
        _world.FindObjectOfType<Korvel::Internal::Scripts::StoreReviewManager>(true),
        _world.FindObjectOfType<InternetChecker>(true), _world.FindObjectOfType<InGameAdsBridge>(true)};
    for (size_t i = 0; i < services.size(); ++i) {
        ASSERT_NE(services[i], nullptr) << i;
        EXPECT_EQ(services[i]->transform()->root(), sdkRoot) << i;
    }

    // Pay something the callback can only learn from inside itself: the clock the advert resets afterwards.
    InterstitialShower::TimeSinceTheLastAdWasShown = 30.0f;
    int paid = 0;
    // Starts at a value that cannot pass the check for 30 below. The callback writes both locals
    // by reference, so it must not run after this body returns.
    float clockWhenPaid = -1;
    ads->ShowRewardVideo("REWARDED_Gameplay_GetFreeCoins", [&] {
        ++paid;
        clockWhenPaid = InterstitialShower::TimeSinceTheLastAdWasShown;
    });
    ASSERT_TRUE(RunUntil([&] { return paid > 0; }, 120));
    // Half a second more, in which a second payment would show up. It also separates the two clock
    // readings: restarted from 0 it is at about 0.5, below the limit of 1, while left alone it
    // would still be 30 or more.
    for (int i = 0; i < 30; ++i)
        _loop.Tick(1.0 / 60.0);
    EXPECT_EQ(paid, 1) << "one request, one reward";
    EXPECT_GE(clockWhenPaid, 30.0f) << "the reward runs before the pacing clock restarts";
    EXPECT_LT(InterstitialShower::TimeSinceTheLastAdWasShown, 1.0f);
    EXPECT_TRUE(Engine::Attribution::initialized()) << "the mediation starts attribution once it is up";
}

TEST_F(GameFlowTest, TheReviewPromptTheConsentPopupAndTheRewardPopupsAreInTheLoadedScenes) {
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    EXPECT_NE(_world.FindObjectOfType<Korvel::Internal::Scripts::ReviewScreen>(true), nullptr);
    const auto popups = _world.FindObjectsOfType<UI::PopupRewardScreen>(true);
    EXPECT_GE(popups.size(), 2u);

    auto* consent = _world.FindObjectOfType<Korvel::Internal::Scripts::AllowTrackingScreen>(true);
    ASSERT_NE(consent, nullptr);
    auto* curtain = _world.FindObjectOfType<UI::LoadingCanvas>(true);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->AllowTrackingScreen(), consent->gameObject()) << "kept by the curtain across scenes";
    // Read before any press, so that the true expected in the loop can only come from pressing an
    // answer.
    EXPECT_FALSE(curtain->IsIDFAButtonClick());
    // The answers are bound in data: pressing them stores the consent the mediation keeps.
    struct Answer {
        const char* button;
        Engine::AdConsent stored;
    };
    // Allow comes second, so its press has to replace an answer that is already stored.
    for (const Answer& a :
         {Answer{"Deny", Engine::AdConsent::Denied}, Answer{"Allow", Engine::AdConsent::Accepted}}) {
        // The button names double as object names in the scene data: "Deny" looks up "Popup/Deny".
        // Renaming either object there fails the test.
        Engine::Transform* t = consent->transform()->Find(std::string("Popup/") + a.button);
        ASSERT_NE(t, nullptr) << a.button;
        auto* button = t->gameObject()->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << a.button;
        // Fires the button's listeners directly, without a touch. No frame runs before the checks,
        // so the consent and the flag must be set within the call.
        button->onClick.Invoke();
        EXPECT_EQ(Engine::AdMediation::Consent(), a.stored) << a.button;
        EXPECT_TRUE(curtain->IsIDFAButtonClick()) << a.button;
    }
}

TEST_F(GameFlowTest, LevelBillboardsFollowTheSceneCameraAndTheOfflineProbeNeverConnects) {
    using namespace DEV::Scripts::Services;
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    ASSERT_NE(InGameAdsBridge::instance(), nullptr);
    EXPECT_NE(InGameAdsBridge::instance()->MainCamera(), nullptr) << "handed over when the level was placed";
    EXPECT_EQ(InGameAdsBridge::instance()->MainCamera(), Engine::Camera::main());
    const auto surfaces = _world.FindObjectsOfType<InGameAdSurface>(true);
    ASSERT_FALSE(surfaces.empty()) << "the first level carries a billboard";
    for (InGameAdSurface* s : surfaces)
        EXPECT_LT(s->transform()->position().z, -4.0f) << "behind the play strip, out of the fight";

    // Shipped data has no probe address: a probe ends at once as offline, without a socket or a thread.
    for (const char* url : {"", "https://example.invalid/", "http://", "http://host name/"}) {
        const auto probe = Engine::ConnectivityProbe::Start(url, 5.0f);
        // Asked straight after Start with no frame in between. The quotes in the message keep the
        // empty address visible when it fails.
        EXPECT_TRUE(probe->IsDone()) << '"' << url << '"';
        EXPECT_FALSE(probe->Succeeded()) << '"' << url << '"';
    }
    auto* checker = _world.FindObjectOfType<InternetChecker>(true);
    ASSERT_NE(checker, nullptr);
    // Six seconds of game time, so the answer is taken from a checker that has been running and
    // not from its first moment.
    for (int i = 0; i < 6 * 60; ++i)
        _loop.Tick(1.0 / 60.0);
    EXPECT_FALSE(checker->IsInternetAvilable()) << "offline is the normal state without an address";
}

TEST_F(GameFlowTest, LevelCompleteAfterLevelFailedRaisesNothingAndTwoKeysOpenTheLevelCompleteScreen) {
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    // Counts from the start of the boot, as this test never clears _events: the single LevelFail
    // raised below stays in the list.
    auto count = [&](const char* name) { return std::count(_events.begin(), _events.end(), name); };

    // A fail outside play: reported, but no LevelFail and no screen.
    States()->SetGameState(GameState::LevelFailed);
    // The state before was MainMenu; the same call made from Gameplay further down does raise the
    // event.
    EXPECT_EQ(count("LevelFail"), 0);
    // The player dies, then the last enemy: the state moves on, but nothing is raised or opened.
    States()->SetGameState(GameState::Gameplay);
    States()->SetGameState(GameState::LevelFailed);
    EXPECT_EQ(count("LevelFail"), 1);
    States()->SetGameState(GameState::LevelComplete);
    EXPECT_EQ(States()->CurrentGameState(), GameState::LevelComplete);
    EXPECT_EQ(count("LevelComplete"), 0);
    EXPECT_EQ(count("CompletedLevels"), 0);

    // A clean win with two keys: the level complete screen, 2 s + 0.65 s later.
    auto* facade = _world.FindObjectOfType<UI::UIFacade>(true);
    ASSERT_NE(facade, nullptr);
    auto* gsm = States();
    auto* save = Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
    ASSERT_NE(save, nullptr);
    // Both keys are in before the win, so whenever the choice of screen is made it finds them.
    save->IncreaseKeysCount();
    save->IncreaseKeysCount();
    // Going back through Gameplay is what makes the next LevelComplete count: set straight after
    // LevelFailed, it raised nothing.
    gsm->SetGameState(GameState::Gameplay);
    gsm->SetGameState(GameState::LevelComplete);
    EXPECT_EQ(count("LevelComplete"), 1);
    EXPECT_EQ(count("CompletedLevels"), 1);
    // 180 frames are 3 s, which leaves 0.35 s, or 21 frames, beyond the 2.65 s the screen needs.
    for (int i = 0; i < 60 * 3; ++i)
        _loop.Tick(1.0 / 60.0);
    ASSERT_NE(facade->LevelCompleteScreen(), nullptr);
    EXPECT_TRUE(facade->LevelCompleteScreen()->gameObject()->activeSelf()) << "two keys: no chest mini-game";
}

}  // namespace

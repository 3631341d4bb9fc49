// The screen facade in the real game scene: the first screen for each kind of level, the first touch
// starting play while other states ignore touches, a won level continuing behind the curtains, a lost level
// revived or replayed, the shop and the meta base, the chest screen, all through the frame loop with pointer
// input on the game canvas from data.
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/presentation/CameraController.h"
#include "game/ui/framework/BaseMenuScreen.h"
#include "game/ui/gameplay/FloatingJoystick.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::CameraService::CameraController;
using DEV::Scripts::UI::FloatingJoystick;
using DEV::Scripts::UI::LevelTransitionScreen;
using Korvel::CameraType;
using Korvel::LevelType;

constexpr double kFrame = 1.0 / 60.0;

class UIFacadeTest : public UIFacadeScene {
protected:
    CameraType Camera() const {
        return World::Current()->FindObjectOfType<CameraController>(true)->CurrentCameraType();
    }
    FloatingJoystick* Stick() const { return Get<FloatingJoystick>("Joystick"); }
    bool StickShown() const { return Shown("Joystick/Background"); }
    /// From the main menu into play with the first touch.
    void StartPlay() {
        Tap(OpenSpot());
        ASSERT_EQ(State(), GameState::Gameplay);
    }
    /// Plays the won-level sequence up to its screen.
    void WinLevel() {
        StateManager()->SetGameState(GameState::LevelComplete);  // as the last enemy's death does
        ASSERT_EQ(State(), GameState::LevelComplete);
        ASSERT_TRUE(RunUntil([this] { return Shown("LevelComplete") || Shown("ChestMiniGame"); }, 400));
    }
    /// Runs until the next level load has completed and its overlay lets input through again.
    void FinishLoad(int loadNumber) {
        ASSERT_TRUE(
            RunUntil([&] { return loadsCompleted == loadNumber && !loadingCanvas->TransitionHidden(); }));
    }
};

TEST_F(UIFacadeTest, BaseLevelOpensTheCurrencyBarAndTheMainMenu) {
    LogCapture log;
    Boot("Base");
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_EQ(Camera(), CameraType::MainMenu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("Bar"));
    EXPECT_FALSE(Shown("Gameplay"));
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_TRUE(Stick()->enabled());
    EXPECT_FALSE(StickShown());
    EXPECT_EQ(Get<Text>("MainMenu/Header/Caption")->text(), "Level 1");
    EXPECT_TRUE(log.Contains("TryShowingInter INTER_OPEN_MAIN_MENU: "));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

struct SetupCase {
    const char* firstLevel;
    bool mainMenu, gameplay, bar;
    GameState state;
};

class StartSetupByLevel : public UIFacadeTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(StartSetupByLevel, OpensTheLevelKindsFirstScreen) {
    const SetupCase& c = GetParam();
    LogCapture log;
    Boot(c.firstLevel);
    EXPECT_EQ(Shown("MainMenu"), c.mainMenu);
    EXPECT_EQ(Shown("Gameplay"), c.gameplay);
    EXPECT_EQ(Shown("Bar"), c.bar);
    EXPECT_EQ(State(), c.state);
    // Every kind ends with the joystick on.
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_TRUE(Stick()->enabled());
    EXPECT_EQ(log.Contains("\"name\":\"Start_1_level\""), c.gameplay);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartSetupByLevel,
                         ::testing::Values(SetupCase{"Base", true, false, true, GameState::MainMenu},
                                           SetupCase{"Arena", false, true, false, GameState::LevelLoading},
                                           SetupCase{"Bonus", false, false, false, GameState::LevelLoading}),
                         [](const auto& info) { return std::string(info.param.firstLevel); });

TEST_F(UIFacadeTest, FirstTouchStartsPlayWithTheStickUnderTheFinger) {
    LogCapture log;
    Boot("Base");
    const Vector2 touch = OpenSpot();
    Press(touch);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(Camera(), CameraType::Gameplay);
    EXPECT_TRUE(Shown("Gameplay"));
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(log.Contains("\"name\":\"Start_1_level\""));
    ASSERT_TRUE(StickShown());
    const Vector2 centre = CentreOf("Joystick/Background");
    EXPECT_NEAR(centre.x, touch.x, 0.5f);
    EXPECT_NEAR(centre.y, touch.y, 0.5f);
    // Dragging right and up steers; the stick stays where the touch began.
    Input::InjectPointer({1, PointerPhase::Move, touch + Vector2{60, 30}});
    loop.RunFrames(1);
    EXPECT_GT(Stick()->Horizontal(), 0.3f);
    EXPECT_GT(Stick()->Vertical(), 0.1f);
    EXPECT_NEAR(CentreOf("Joystick/Background").x, touch.x, 0.5f);
    Release(touch + Vector2{60, 30});
    EXPECT_FALSE(StickShown());
    EXPECT_EQ(Stick()->Direction().x, 0.0f);
    // A second touch in play steers again without changing the state.
    Press({100, 300});
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_TRUE(StickShown());
    EXPECT_NEAR(CentreOf("Joystick/Background").x, 100.0f, 0.5f);
}

struct IgnoredCase {
    const char* name;
    GameState state;
};

class TouchOutsidePlay : public UIFacadeTest, public ::testing::WithParamInterface<IgnoredCase> {};

TEST_P(TouchOutsidePlay, ChangesNothing) {
    Boot("Base");
    switch (GetParam().state) {
        case GameState::LevelComplete:
            StartPlay();
            StateManager()->SetGameState(GameState::LevelComplete);
            break;
        case GameState::LevelFailed:
            StartPlay();
            StateManager()->SetGameState(GameState::LevelFailed);
            break;
        default:
            Tap(CentreOf("MainMenu/Shop"));
            break;
    }
    ASSERT_EQ(State(), GetParam().state);
    for (Vector2 spot : {OpenSpot(), Vector2{60, 120}, Vector2{480, 850}}) {
        Press(spot);
        Input::InjectPointer({1, PointerPhase::Move, spot + Vector2{50, 0}});
        loop.RunFrames(1);
        EXPECT_EQ(State(), GetParam().state);
        EXPECT_FALSE(StickShown());
        Release(spot + Vector2{50, 0});
    }
}

INSTANTIATE_TEST_SUITE_P(States, TouchOutsidePlay,
                         ::testing::Values(IgnoredCase{"LevelComplete", GameState::LevelComplete},
                                           IgnoredCase{"LevelFailed", GameState::LevelFailed},
                                           IgnoredCase{"Shop", GameState::Shop}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFacadeTest, WonLevelContinuesToTheNextLevelBehindTheCurtains) {
    Boot("Base");
    StartPlay();
    const double won = Time::time();
    WinLevel();
    // 2 s to the win moment, 0.65 s more to the screen (each wait ends on a frame boundary).
    EXPECT_NEAR(Time::time() - won, 2.65, 3 * kFrame);
    EXPECT_TRUE(Shown("LevelComplete"));
    EXPECT_FALSE(Shown("Gameplay"));
    EXPECT_FALSE(Shown("Joystick"));
    EXPECT_EQ(Camera(), CameraType::LevelComplete);
    RunSeconds(0.5);  // the panel's pop-in

    double loadStart = -1, unloaded = -1, completed = -1, opened = -1;
    EventManager::Subscribe(EventName::LevelLoadingStart, [&] { loadStart = Time::time(); });
    EventManager::Subscribe(EventName::LevelLoadingCompleted, [&] { completed = Time::time(); });
    const ObjectId firstLevel = contentLoader->LoadedLevel()->Id();
    auto* transition = loadingCanvas->LevelTransitionScreen();
    Tap(CentreOf("LevelComplete/Panel/Continue"));
    EXPECT_EQ(save->GameSaveData().OverallLevel, 1);
    ASSERT_GE(loadStart, 0.0);
    EXPECT_TRUE(loadingCanvas->TransitionHidden());
    EXPECT_TRUE(transition->gameObject()->activeSelf());
    // A second press on the closing screen cannot count the level twice.
    Tap(CentreOf("LevelComplete/Panel/Continue"));
    EXPECT_EQ(save->GameSaveData().OverallLevel, 1);

    ASSERT_TRUE(RunUntil([&] {
        const auto* level = contentLoader->LoadedLevel();
        if (unloaded < 0 && !(level && level->Id() == firstLevel)) unloaded = Time::time();
        return unloaded >= 0;
    }));
    // The level goes only once the curtains have closed (0.5 s), and they are closed by then.
    EXPECT_NEAR(unloaded - loadStart, 0.5, 1.5 * kFrame);
    loop.RunFrames(1);
    EXPECT_NEAR(transition->downCurtainNew->anchoredPosition().y, transition->downCurtainPosY, 0.01f);
    EXPECT_NEAR(transition->upperCurtainNew->anchoredPosition().y, transition->upperCurtainPosY, 0.01f);
    EXPECT_NEAR(transition->CurtainsParent->localScale().x, 1.0f, 1e-4f);

    // Behind the closed curtains the level's reset has already put the screen away.
    ASSERT_TRUE(RunUntil(
        [&] { return loadingCanvas->LevelTransitionScreen()->CurtainsParent->localScale().x > 1.01f; }));
    EXPECT_FALSE(Shown("LevelComplete"));
    ASSERT_TRUE(RunUntil([&] { return completed >= 0; }));
    // Completed while the curtains are still opening: input is still blocked, so a tap does nothing.
    EXPECT_TRUE(loadingCanvas->TransitionHidden());
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_GT(transition->CurtainsParent->localScale().x, 1.05f);
    Tap(CentreOf("MainMenu/Shop"));
    EXPECT_EQ(State(), GameState::MainMenu);
    ASSERT_TRUE(RunUntil([&] {
        if (opened < 0 && !loadingCanvas->TransitionHidden()) opened = Time::time();
        return opened >= 0;
    }));
    // The loader waited a third of the 1 s opening; the rest of the opening keeps input blocked.
    EXPECT_NEAR(opened - completed, 2.0 / 3.0, 2 * kFrame);
    EXPECT_FALSE(transition->gameObject()->activeSelf());
    EXPECT_EQ(Get<Text>("MainMenu/Header/Caption")->text(), "Level 2");
    EXPECT_FALSE(Shown("LevelComplete"));
    Tap(CentreOf("MainMenu/Shop"));
    EXPECT_EQ(State(), GameState::Shop);
}

TEST_F(UIFacadeTest, LostLevelIsRevivedOrReplayedFromItsStart) {
    Boot("Base");
    StartPlay();
    StateManager()->SetGameState(GameState::LevelFailed);  // as the fighter's last hit point does
    EXPECT_EQ(State(), GameState::LevelFailed);
    EXPECT_TRUE(Shown("LevelFailed"));
    EXPECT_FALSE(Shown("Gameplay"));
    EXPECT_FALSE(Shown("Joystick"));
    RunSeconds(0.5);
    Tap(CentreOf("LevelFailed/Panel/Revive"));
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_TRUE(Shown("Gameplay"));
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_TRUE(Shown("Bar"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("LevelFailed"));

    const ObjectId level = contentLoader->LoadedLevel()->Id();
    StateManager()->SetGameState(GameState::LevelFailed);
    RunSeconds(0.5);
    LogCapture log;
    Tap(CentreOf("LevelFailed/Panel/NoThanks"));
    EXPECT_TRUE(log.Contains("TryShowingInter INTER_LevelFailed: "));
    FinishLoad(2);
    // The same level again: the counter has not moved and a fresh copy of the level is in place.
    EXPECT_EQ(save->GameSaveData().OverallLevel, 0);
    EXPECT_FALSE(contentLoader->LoadedLevel()->Id() == level);
    EXPECT_EQ(contentLoader->LoadedLevel()->gameObject()->name(), "Base_1");
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_FALSE(Shown("LevelFailed"));
}

TEST_F(UIFacadeTest, ShopAndBaseLeaveTheMenuAndComeBack) {
    Boot("Base");
    LogCapture log;
    Tap(CentreOf("MainMenu/Shop"));
    EXPECT_EQ(State(), GameState::Shop);
    EXPECT_EQ(Camera(), CameraType::Shop);
    EXPECT_FALSE(Shown("Joystick"));
    EXPECT_FALSE(Stick()->enabled());
    EXPECT_FALSE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("ShopSkin"));
    EXPECT_TRUE(log.Contains("TryShowingInter INTER_OPEN_SKIN_SHOP: "));
    RunSeconds(0.5);
    EXPECT_NEAR(At("Bar/Blocks")->transform()->localScale().x, 0.0f, 1e-4f);
    Tap(CentreOf("ShopSkin/Panel/Close"));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_TRUE(Shown("Joystick"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("ShopSkin"));
    EXPECT_NEAR(At("Bar/Blocks")->transform()->localScale().x, 1.0f, 1e-3f);

    Tap(CentreOf("MainMenu/Base"));
    EXPECT_TRUE(log.Contains("TryShowingInter INTER_UI_UIFade: "));
    EXPECT_FALSE(Get<Button>("MainMenu/Shop")->interactable());
    EXPECT_FALSE(Shown("Joystick"));
    EXPECT_TRUE(loadingCanvas->TransitionHidden());
    // The meta screen opens behind the closed curtains, after their 0.5 s.
    RunSeconds(0.45);
    EXPECT_FALSE(Shown("Meta"));
    RunSeconds(0.1);
    EXPECT_TRUE(Shown("Meta"));
    EXPECT_EQ(Camera(), CameraType::Meta);
    EXPECT_FALSE(Shown("MainMenu"));
    ASSERT_TRUE(RunUntil([this] { return !loadingCanvas->TransitionHidden(); }));
    Tap(CentreOf("Meta/Panel/Close"));
    RunSeconds(0.6);
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_EQ(Camera(), CameraType::MainMenu);
    ASSERT_TRUE(RunUntil([this] { return !Shown("Meta") && !loadingCanvas->TransitionHidden(); }));
    EXPECT_TRUE(Get<Button>("MainMenu/Shop")->interactable());

    // The arena: behind the curtains the menu gives way to the lobby, whose close leads back.
    Tap(CentreOf("MainMenu/Arena"));
    EXPECT_TRUE(loadingCanvas->TransitionHidden());
    RunSeconds(0.55);
    EXPECT_TRUE(Shown("ArenaLobby"));
    EXPECT_FALSE(Shown("MainMenu"));
    ASSERT_TRUE(RunUntil([this] { return !loadingCanvas->TransitionHidden(); }));
    Tap(CentreOf("ArenaLobby/Panel/Close"));
    EXPECT_TRUE(Shown("MainMenu"));
    EXPECT_EQ(State(), GameState::MainMenu);
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("ArenaLobby"));
}

TEST_F(UIFacadeTest, ThreeKeysLeadThroughTheChestScreenToLevelComplete) {
    prepareSave = [](GameSaveManager& s) {
        for (int i = 0; i < 3; ++i)
            s.IncreaseKeysCount();
    };
    Boot("Base");
    StartPlay();
    WinLevel();
    EXPECT_TRUE(Shown("ChestMiniGame"));
    EXPECT_FALSE(Shown("LevelComplete"));
    RunSeconds(0.5);
    Tap(CentreOf("ChestMiniGame/Panel/Continue"));
    EXPECT_TRUE(Shown("LevelComplete"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shown("ChestMiniGame"));
}

}  // namespace
}  // namespace screenstest

namespace screenstest {
namespace {

// Every label the interface data names by term has a translation in every shipped language.
TEST(InterfaceTerms, EveryLocalisedLabelIsTranslatedInEveryLanguage) {
    Localization::Clear();
    ASSERT_GE(Localization::LoadDirectory(std::string(JB_DATA_DIR) + "/locale"), 2);
    std::vector<std::string> terms;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.value("type", "") == "LocalizedText") terms.push_back(j.at("term").get<std::string>());
            for (const auto& [key, value] : j.items())
                walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j)
                walk(value);
        }
    };
    for (const char* file : {"/prefabs/ui/GameCanvas.json", "/prefabs/ui/LoadingCanvas.json"}) {
        std::ifstream in(std::string(JB_DATA_DIR) + file);
        walk(nlohmann::json::parse(in));
    }
    ASSERT_GT(terms.size(), 10u);
    for (const std::string& code : Localization::Languages()) {
        Localization::SetLanguage(code);
        for (const std::string& term : terms)
            EXPECT_TRUE(Localization::HasTranslation(term)) << code << " lacks " << term;
    }
    EXPECT_TRUE(Localization::HasTranslation("LOADING"));  // the title screen's caption
    EXPECT_TRUE(Localization::HasTranslation("LEVEL"));    // the level header
    Localization::Clear();
}

}  // namespace
}  // namespace screenstest

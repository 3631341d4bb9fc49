// The whole start-up through the real loop, headless, on the game's own data: the SDK bootstrap, the game
// scene, the first level under the title screen, the main menu, the first touch, and the next level load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameBoot.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/DataDir.h"
#include "engine/ui/Localization.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"

using namespace DEV::Scripts;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("JB_TEST_TMP");
        _dir = std::filesystem::path(tmp ? tmp : "/tmp") / ("flow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        ASSERT_TRUE(Engine::DataDir::SetPath(_dir.string()));
        Engine::Log::SetFile(Engine::DataDir::File("log.txt"));
        Engine::Log::SetConsole(false);
        Engine::Time::ResetClock();
        _loop.AddSystem(&_input);
        Jointblade::GameBootDef def;
        def.synchronousLoads = true;
        _boot = std::make_unique<Jointblade::GameBoot>(_loop, def);
        for (int n = 0; n <= 26; ++n) {
            const auto name = static_cast<EventName>(n);
            EventManager::Subscribe(name, [this, name] { _events.push_back(Korvel::ToString(name)); });
        }
        ASSERT_TRUE(_boot->Start());
    }
    void TearDown() override {
        _boot.reset();
        _world.Clear();
        Engine::Log::SetFile("");
        std::filesystem::remove_all(_dir);
    }
    Core::GameStateManager* States() { return _world.FindObjectOfType<Core::GameStateManager>(true); }
    Core::ContentLoader* Loader() { return _world.FindObjectOfType<Core::ContentLoader>(true); }
    /// Runs frames until the predicate holds; false after the limit.
    template <typename P>
    bool RunUntil(P done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            _loop.Tick(1.0 / 60.0);
        }
        return done();
    }
    std::string LogText() const {
        std::ifstream in(_dir / "log.txt");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void Touch(Engine::PointerPhase phase) {
        Engine::Input::InjectPointer(
            {0, phase, {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.4f}});
        _loop.Tick(1.0 / 60.0);
    }

    std::filesystem::path _dir;
    Engine::World _world;
    Engine::FrameLoop _loop{_world};
    Engine::InputSystem _input;
    std::unique_ptr<Jointblade::GameBoot> _boot;
    std::vector<std::string> _events;
};

TEST_F(GameFlowTest, StartUpReachesTheMainMenuWithItsEventsAndLogLines) {
    ASSERT_TRUE(RunUntil([&] { return States() && States()->CurrentGameState() == GameState::MainMenu; }));
    // The first load: no Reset before the level is announced as loaded.
    const std::vector<std::string> expected = {"LevelLoadingStart", "LevelLoadingCompleted"};
    ASSERT_GE(_events.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(_events.begin(), _events.begin() + 2), expected);
    EXPECT_EQ(std::count(_events.begin(), _events.end(), "Reset"), 0);
    ASSERT_NE(Loader()->LoadedLevel(), nullptr);
    EXPECT_EQ(Loader()->LoadedLevel()->gameObject()->name(), "Tutorial_01");
    ASSERT_NE(Loader()->LoadedEnvironment(), nullptr);
    EXPECT_EQ(Loader()->LoadedEnvironment()->name(), "Meadow");
    EXPECT_TRUE(States()->IsFirstStart());
    // The interface speaks a shipped language from the start (English unless asked or the system says otherwise).
    EXPECT_FALSE(Engine::Localization::CurrentLanguage().empty());
    EXPECT_FALSE(Engine::Localization::GetTranslation("LEVEL").empty());

    const std::string log = LogText();
    EXPECT_NE(log.find("<color=#00FF00>[Korvel SDK] KorvelSDK initialized!</color>"), std::string::npos);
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
    Touch(Engine::PointerPhase::Down);
    EXPECT_EQ(States()->CurrentGameState(), GameState::Gameplay);
    EXPECT_FALSE(States()->IsFirstStart()) << "cleared after LevelStart";
    EXPECT_NE(std::find(_events.begin(), _events.end(), "LevelStart"), _events.end());
    Touch(Engine::PointerPhase::Up);

    _events.clear();
    Loader()->LoadNextLevel();
    ASSERT_TRUE(
        RunUntil([&] { return std::count(_events.begin(), _events.end(), "LevelLoadingCompleted") > 0; }));
    const auto reset = std::find(_events.begin(), _events.end(), "Reset");
    const auto done = std::find(_events.begin(), _events.end(), "LevelLoadingCompleted");
    ASSERT_NE(reset, _events.end()) << "every load after the first raises Reset";
    EXPECT_LT(reset, done);
    EXPECT_EQ(States()->CurrentGameState(), GameState::MainMenu) << "Reset returns to the main menu";
}

}  // namespace

// The autoplay bot on the real start-up, headless, on the game's own data: it leaves the main menu with a
// touch on the joystick, keeps its finger off the level end shortcuts, answers the level complete and level
// failed screens through their buttons, and a whole --autoplay run plays the tutorials from the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/AutoplayBot.h"
#include "app/GameBoot.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/save/GameSaveManager.h"
#include "game/ui/gameplay/RageModeButton.h"

using namespace DEV::Scripts;
using Korvel::GameState;

namespace {

std::filesystem::path FreshDir(const std::string& name) {
    const char* tmp = std::getenv("JB_TEST_TMP");
    auto dir = std::filesystem::path(tmp ? tmp : "/tmp") / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// The boot of the executable with the bot joined to the loop after it, as --autoplay does.
class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = FreshDir("autoplay");
        ASSERT_TRUE(Engine::DataDir::SetPath(_dir.string()));
        Engine::Log::SetFile(Engine::DataDir::File("log.txt"));
        Engine::Log::SetConsole(false);
        Engine::Time::ResetClock();
        Engine::Input::Reset();
        Engine::AdMediation::SetMode("instant");
        _loop.AddSystem(&_input);
        Jointblade::GameBootDef def;
        def.synchronousLoads = true;
        def.dataRoot = DataRoot();
        _boot = std::make_unique<Jointblade::GameBoot>(_loop, def);
        Korvel::EventManager::ResetForTests();
        ASSERT_TRUE(_boot->Start());
        _loop.AddSystem(&_bot);
    }
    void TearDown() override {
        _loop.RemoveSystem(&_bot);
        Engine::AdMediation::SetMode(Engine::AdMode::Test);
        _boot.reset();
        _world.Clear();
        Korvel::EventManager::ResetForTests();
        Engine::Input::Reset();
        Engine::Log::SetFile("");
        std::filesystem::remove_all(_dir);
    }
    /// The game's data folder for this boot (empty: the shipped one).
    virtual std::string DataRoot() { return ""; }
    Core::GameStateManager* States() { return _world.FindObjectOfType<Core::GameStateManager>(true); }
    GameState State() { return States() ? States()->CurrentGameState() : GameState::LevelLoading; }
    std::string LevelName() {
        auto* loader = _world.FindObjectOfType<Core::ContentLoader>(true);
        return loader && loader->LoadedLevel() ? loader->LoadedLevel()->gameObject()->name() : "";
    }
    Save::GameSaveManager* SaveManager() {
        return Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
    }
    template <typename P>
    bool RunUntil(P done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            _loop.Tick(1.0 / 60.0);
        return done();
    }

    std::filesystem::path _dir;
    Engine::World _world;
    Engine::FrameLoop _loop{_world};
    Engine::InputSystem _input;
    std::unique_ptr<Jointblade::GameBoot> _boot;
    Jointblade::AutoplayBot _bot;
};

TEST_F(AutoplayTest, TheBotStartsTheLevelWithAJoystickTouchAndLeavesTheShortcutsAlone) {
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600))
        << "the bot's touch on the joystick starts the level";
    EXPECT_EQ(_bot.clicks(), 0) << "no button stood in the way";
    // Ten seconds of play with nothing to strike at: the win and lose shortcuts on the gameplay screen are
    // not the bot's to press, so the level goes on.
    for (int i = 0; i < 600; ++i)
        _loop.Tick(1.0 / 60.0);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(_bot.clicks(), 0);
    EXPECT_EQ(ReadText(_dir / "log.txt").find(" ERROR "), std::string::npos);
}

TEST_F(AutoplayTest, AWonLevelGoesOnToTheNextAndALostOneIsPlayedAgain) {
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600));
    ASSERT_EQ(LevelName(), "Tutorial_01");
    for (int i = 0; i < 120; ++i)
        _loop.Tick(1.0 / 60.0);
    // The level's own end stands in for the last enemy's death: the bot only sees the screen that follows.
    States()->SetGameState(GameState::LevelComplete);
    ASSERT_TRUE(RunUntil([&] { return LevelName() == "Tutorial_02"; }, 600))
        << "the bot pressed continue on the level complete screen";
    EXPECT_EQ(SaveManager()->GameSaveData().OverallLevel, 1);
    EXPECT_EQ(_bot.levelsWon(), 1);
    EXPECT_EQ(_bot.clicks(), 1);

    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600))
        << "and started the next level";
    const Engine::GameObject* second = _world.Find("Tutorial_02");
    ASSERT_NE(second, nullptr);
    for (int i = 0; i < 120; ++i)
        _loop.Tick(1.0 / 60.0);
    States()->SetGameState(GameState::LevelFailed);
    ASSERT_TRUE(
        RunUntil([&] { return State() == GameState::Gameplay && _world.Find("Tutorial_02") != second; }, 900))
        << "the bot refused the revive and started the reloaded level";
    EXPECT_EQ(LevelName(), "Tutorial_02") << "the same level again";
    EXPECT_EQ(SaveManager()->GameSaveData().OverallLevel, 1) << "a loss does not count";
    EXPECT_EQ(_bot.levelsLost(), 1);
    EXPECT_EQ(_bot.clicks(), 2);

    const std::string log = ReadText(_dir / "log.txt");
    EXPECT_NE(log.find("Autoplay: level 1 (Tutorial_01) won in 2.0 s"), std::string::npos) << log;
    EXPECT_NE(log.find("Autoplay: level 2 (Tutorial_02) lost after 2.0 s; playing it again"),
              std::string::npos);
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;
}

TEST_F(AutoplayTest, ALitRageButtonIsTappedAndItsFirstLessonLetsTimeRunAgain) {
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600));
    auto* rage = _world.FindObjectOfType<UI::RageModeButton>(true);
    if (!rage) GTEST_SKIP() << "the gameplay screen carries no rage button yet";
    // Five kills fill the meter; the test fills it the same way the controller does.
    rage->Fill(1);
    ASSERT_TRUE(RunUntil([&] { return rage->IsTutorActive(); }, 120)) << "the first fill starts the lesson";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.1f);
    ASSERT_TRUE(
        RunUntil([&] { return Gameplay::Characters::Player::RageModeController::DamageBoost > 1; }, 120))
        << "the bot tapped the lit button";
    EXPECT_FALSE(rage->IsTutorActive());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(_bot.clicks(), 1);
    Gameplay::Characters::Player::RageModeController::DamageBoost = 1;  // static: later tests start normal
}

/// The shipped data, but with enemies in the tutorial levels and the level root counting them: every folder
/// but the levels is the shipped one; the levels are copies with enemies placed on the fighter's left.
class AutoplayArmedTest : public AutoplayTest {
protected:
    std::string DataRoot() override {
        const std::filesystem::path shipped(JB_DATA_DIR);
        const std::filesystem::path root = FreshDir("autoplay-data");
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "levels")
                std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        std::filesystem::copy(shipped / "levels", root / "levels");
        const std::vector<std::vector<std::pair<std::string, float>>> foes = {
            {{"EnemyNeutral", -0.5f}},
            {{"EnemyNeutral", -1.0f}, {"EnemyMelee", -4.0f}},
            {{"EnemyMelee", -1.0f}, {"EnemyMelee", -4.0f}, {"EnemyNeutral", -7.0f}}};
        for (size_t n = 0; n < foes.size(); ++n) {
            const auto file = root / "levels" / ("Tutorial_0" + std::to_string(n + 1) + ".json");
            auto level = nlohmann::json::parse(ReadText(file));
            level["components"].push_back({{"type", "EnemyInitializer"}});
            nlohmann::json enemies = nlohmann::json::array();
            for (const auto& [prefab, x] : foes[n])
                enemies.push_back({{"prefab", "prefabs/enemies/" + prefab},
                                   {"name", prefab + std::to_string(enemies.size())},
                                   {"transform", {{"position", {x, 0, 0}}}}});
            level["children"].push_back({{"name", "Foes"}, {"children", enemies}});
            std::ofstream(file) << level.dump(1);
        }
        _armedRoot = root;
        return root.string();
    }
    void TearDown() override {
        AutoplayTest::TearDown();
        std::filesystem::remove_all(_armedRoot);
    }
    std::filesystem::path _armedRoot;
};

TEST_F(AutoplayArmedTest, TheBotWinsTheThreeTutorialsInARowThroughItsFingersAlone) {
    ASSERT_TRUE(RunUntil([&] { return SaveManager()->GameSaveData().OverallLevel >= 3; }, 60 * 90))
        << "won " << _bot.levelsWon() << ", lost " << _bot.levelsLost();
    EXPECT_EQ(_bot.levelsLost(), 0);
    EXPECT_EQ(_bot.clicks(), 4) << "a continue per level, and the rage button lit by the fifth of six kills";
    // The counter on disk, as the next run will read it.
    Save::GameSaveManager reread;
    reread.Construct(nullptr, nullptr);
    EXPECT_EQ(reread.GameSaveData().OverallLevel, 3);
    const std::string log = ReadText(_dir / "log.txt");
    for (const char* line :
         {"Autoplay: level 1 (Tutorial_01) won in ", "Autoplay: level 2 (Tutorial_02) won in ",
          "Autoplay: level 3 (Tutorial_03) won in "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;
}

/// Whether the shipped tutorial levels hold enemies to fight (without them no level can be won).
bool TutorialsHaveEnemies() {
    for (const char* level : {"Tutorial_01", "Tutorial_02", "Tutorial_03"}) {
        const std::string text =
            ReadText(std::filesystem::path(JB_DATA_DIR) / "levels" / (std::string(level) + ".json"));
        if (text.find("prefabs/enemies/") == std::string::npos) return false;
    }
    return true;
}

TEST(AutoplayRun, TheExecutableWithAutoplayPlaysTheTutorialsInARowFromTheMainMenu) {
    const std::filesystem::path dir = FreshDir("autoplay-run");
    Korvel::EventManager::ResetForTests();
    Engine::Input::Reset();
    Engine::Time::ResetClock();
    Engine::PreferenceStore::CloseShared();
    std::vector<std::string> args = {"jointblade", "--headless", "--autoplay", "--seed",    "7",
                                     "--frames",   "12000",      "--data-dir", dir.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    Engine::Log::SetConsole(false);
    ASSERT_EQ(Jointblade::RunApplication(static_cast<int>(argv.size()), argv.data()), 0);
    Korvel::EventManager::ResetForTests();
    Engine::Input::Reset();

    const std::string log = ReadText(dir / "log.txt");
    EXPECT_NE(log.find("Autoplay: the bot plays"), std::string::npos);
    EXPECT_NE(log.find("\"name\":\"Start_1_level\""), std::string::npos)
        << "the bot's touch started the first level";
    EXPECT_EQ(log.find(" ERROR "), std::string::npos) << log;
    Engine::PreferenceStore::CloseShared();
    Save::GameSaveManager save;
    save.Construct(nullptr, nullptr);
    const int won = save.GameSaveData().OverallLevel;
    std::filesystem::remove_all(dir);
    if (!TutorialsHaveEnemies()) {
        EXPECT_EQ(won, 0);
        GTEST_SKIP() << "the tutorial levels hold no enemies yet, so there is nothing to win";
    }
    EXPECT_GE(won, 3) << log;  // the starting levels that follow may be won too
    for (const char* line :
         {"Autoplay: level 1 (Tutorial_01) won in ", "Autoplay: level 2 (Tutorial_02) won in ",
          "Autoplay: level 3 (Tutorial_03) won in "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace

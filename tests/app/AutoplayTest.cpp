// The autoplay bot on the real start-up, headless, on the game's own data: it leaves the main menu with a
// touch on the joystick, wins the shipped tutorials by its strikes alone, answers the level complete and
// level failed screens through their buttons, and a whole --autoplay run plays the tutorials from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/enemy/SeparatedPart.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/save/GameSaveManager.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/gameplay/RageModeButton.h"
#include "tests/app/BootedGame.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace DEV::Scripts;
using Korvel::GameState;

namespace {

using JbTest::FreshDir;
using JbTest::ReadText;

/// The boot of the executable with the bot joined to the loop after it, as --autoplay does.
class AutoplayTest : public JbTest::BootedGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Boot("autoplay"));
        _loop.AddSystem(&_bot);
    }
    void TearDown() override {
        _loop.RemoveSystem(&_bot);
        BootedGame::TearDown();
    }
    std::string LevelName() {
        auto* loader = Loader();
        return loader && loader->LoadedLevel() ? loader->LoadedLevel()->gameObject()->name() : "";
    }
    Save::GameSaveManager* SaveManager() {
        return Engine::ServiceContainer::Current()->Resolve<Save::GameSaveManager>();
    }

    Jointblade::AutoplayBot _bot;
};

TEST_F(AutoplayTest, TheBotStartsTheLevelWithAJoystickTouchAndWinsItByStrikesAlone) {
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600))
        << "the bot's touch on the joystick starts the level";
    EXPECT_EQ(_bot.clicks(), 0) << "no button stood in the way";
    ASSERT_EQ(LevelName(), "Tutorial_01");
    Engine::Transform* hint = _world.Find("Tutorial_01")->transform()->Find("Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->gameObject()->activeSelf()) << "the lesson's sign stands while its neutral does";
    // The first lesson's neutral falls to the weapon: nothing on the gameplay screen ends a level.
    ASSERT_TRUE(RunUntil([&] { return State() != GameState::Gameplay; }, 60 * 30));
    EXPECT_EQ(State(), GameState::LevelComplete);
    EXPECT_EQ(_bot.clicks(), 0);
    EXPECT_FALSE(hint->gameObject()->activeSelf()) << "and goes with the kill";
    EXPECT_EQ(ReadText(_dir / "log.txt").find(" ERROR "), std::string::npos);
}

TEST_F(AutoplayTest, AWonLevelGoesOnToTheNextAndALostOneIsPlayedAgain) {
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600));
    ASSERT_EQ(LevelName(), "Tutorial_01");
    ASSERT_TRUE(RunUntil([&] { return LevelName() == "Tutorial_02"; }, 60 * 40))
        << "the bot won and pressed continue on the level complete screen";
    EXPECT_EQ(SaveManager()->GameSaveData().OverallLevel, 1);
    EXPECT_EQ(_bot.levelsWon(), 1);
    EXPECT_EQ(_bot.clicks(), 1);

    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600))
        << "and started the next level";
    const Engine::GameObject* second = _world.Find("Tutorial_02");
    ASSERT_NE(second, nullptr);
    for (int i = 0; i < 60; ++i)
        _loop.Tick(1.0 / 60.0);
    // A blow past the fighter's health, where every enemy's hit ends: the level fails as it would in a fight.
    auto* health = _world.FindObjectOfType<Gameplay::Characters::Player::PlayerHealthController>();
    ASSERT_NE(health, nullptr);
    health->ApplyDamage(health->CurrentHealth() + 1);
    ASSERT_EQ(State(), GameState::LevelFailed);
    ASSERT_TRUE(
        RunUntil([&] { return State() == GameState::Gameplay && _world.Find("Tutorial_02") != second; }, 900))
        << "the bot refused the revive and started the reloaded level";
    EXPECT_EQ(LevelName(), "Tutorial_02") << "the same level again";
    EXPECT_EQ(SaveManager()->GameSaveData().OverallLevel, 1) << "a loss does not count";
    EXPECT_EQ(_bot.levelsLost(), 1);
    EXPECT_EQ(_bot.clicks(), 2);

    const std::string log = ReadText(_dir / "log.txt");
    EXPECT_NE(log.find("Autoplay: level 1 (Tutorial_01) won in "), std::string::npos) << log;
    EXPECT_NE(log.find("Autoplay: level 2 (Tutorial_02) lost after "), std::string::npos) << log;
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

TEST_F(AutoplayTest, TheBotWinsTheThreeTutorialsInARowThroughItsFingersAlone) {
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

TEST(AutoplayRun, TheExecutableWithAutoplayPlaysTheTutorialsInARowFromTheMainMenu) {
    const std::filesystem::path dir = FreshDir("autoplay-run");
    Korvel::EventManager::ResetForTests();
    Engine::Input::Reset();
    Engine::Time::ResetClock();
    Engine::PreferenceStore::CloseShared();
    Services::InterstitialShower::TimeSinceTheLastAdWasShown = 0;  // as at a fresh start of the executable
    std::vector<std::string> args = {"jointblade", "--headless", "--autoplay", "--seed",    "7",
                                     "--frames",   "3600",       "--data-dir", dir.string()};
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
    // A minute of play: the tutorials take about a quarter of it; the levels after them may add to the count.
    EXPECT_GE(won, 3) << log;
    for (const char* line :
         {"Autoplay: level 1 (Tutorial_01) won in ", "Autoplay: level 2 (Tutorial_02) won in ",
          "Autoplay: level 3 (Tutorial_03) won in "})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

/// The bot's fight drawn by the real renderer under Xvfb; the capture (JB_TEST_TMP/screens) is what
/// docs/screenshots/fight_severed_limb.png shows. The renderer joins the loop only for the last frames before
/// it: drawing every frame of a fight on a software GPU would make the test slow.
class AutoplayDrawTest : public AutoplayTest {
protected:
    void SetUp() override {
        AutoplayTest::SetUp();
        JB_SKIP_WITHOUT_DISPLAY();
        std::string error;
        _window = RenderTest::OpenTestWindow(&error);
        ASSERT_TRUE(_window) << error;
        _render = std::make_unique<Engine::RenderSystem>(_window.get());
        _shots = RenderTest::TempDir("screens");
    }
    void TearDown() override {
        StopDrawing();
        AutoplayTest::TearDown();
        _render.reset();
        _window.reset();
    }
    void StartDrawing() {
        if (_drawing) return;
        _loop.AddSystem(_window.get());
        _loop.AddSystem(_render.get());
        _drawing = true;
    }
    void StopDrawing() {
        if (!_drawing) return;
        _loop.RemoveSystem(_render.get());
        _loop.RemoveSystem(_window.get());
        _drawing = false;
    }

    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::RenderSystem> _render;
    std::filesystem::path _shots;
    bool _drawing = false;
};

TEST_F(AutoplayDrawTest, AStrikeSendsASeveredLimbFlyingOffTheEnemy) {
    namespace Enemy = Gameplay::Characters::Enemy;
    ASSERT_TRUE(RunUntil([&] { return State() == GameState::Gameplay; }, 600));
    // The first part thrown hard upwards, a lesson's head knocked off at the neck; the kill-cam's slow motion
    // lets it rise clear of the body, between the praise and the falling torso. (A glancing kill lifts the
    // head only a little: the bot's first in the first lesson is one.)
    Engine::Handle<Enemy::SeparatedPart> piece;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Enemy::SeparatedPart* part : _world.FindObjectsOfType<Enemy::SeparatedPart>())
                if (part->Rigidbody() && part->Rigidbody()->velocity().y > 4.0f) piece = part;
            return static_cast<bool>(piece);
        },
        60 * 60))
        << "no part was thrown up in the tutorials";
    const float from = piece.Get()->transform()->position().y;
    ASSERT_TRUE(
        RunUntil([&] { return !piece || piece.Get()->transform()->position().y > from + 0.62f; }, 240));
    StartDrawing();  // a few frames for the renderer to take up the scene
    for (int i = 0; i < 6 && piece; ++i)
        _loop.Tick(1.0 / 60.0);
    ASSERT_TRUE(piece) << "the loose piece lives as long as its enemy";
    const Engine::Vector3 at = piece.Get()->transform()->position();
    EXPECT_GT(at.y, from) << "still in the air";
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const Engine::Vector3 seen = camera->WorldToViewportPoint(at);
    EXPECT_GT(seen.z, 0.0f);
    EXPECT_GT(seen.x, 0.05f);
    EXPECT_LT(seen.x, 0.95f);
    EXPECT_GT(seen.y, 0.05f);
    EXPECT_LT(seen.y, 0.95f);

    const std::string path = (_shots / "fight_severed_limb.png").string();
    _render->RequestScreenshot(path);
    _loop.Tick(1.0 / 60.0);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(Engine::ReadPng(path, rgba, w, h, &error)) << error;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

}  // namespace

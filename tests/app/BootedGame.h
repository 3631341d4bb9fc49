// The executable's start-up as the app suites drive it: a fresh data dir of the suite's own with its log,
// adverts filled at once, loads finished in the frame they start, and frames run until something holds.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameBoot.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/services/AdMediation.h"
#include "engine/services/DataDir.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/services/InterstitialShower.h"
#include "tests/engine/services/TestDataDir.h"

namespace JbTest {

/// One boot of the game per test, torn down with everything it built.
class BootedGame : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    /// Boots into a fresh folder called `name` (with the pid); `def` may point at other data. Wrap it in
    /// ASSERT_NO_FATAL_FAILURE so a boot that fails stops the set-up.
    void Boot(const std::string& name, Jointblade::GameBootDef def = {}) {
        _dir = FreshDir(name);
        ASSERT_TRUE(Engine::DataDir::SetPath(_dir.string()));
        Engine::Log::SetFile(Engine::DataDir::File("log.txt"));
        Engine::Log::SetConsole(false);
        Engine::Time::ResetClock();
        Engine::Input::Reset();
        // What `--ads instant` selects: every request is filled and finished at once.
        Engine::AdMediation::SetMode("instant");
        // The advert pacing is one count for the whole run: a test after another would meet its interstitial.
        DEV::Scripts::Services::InterstitialShower::TimeSinceTheLastAdWasShown = 0;
        _loop.AddSystem(&_input);
        def.synchronousLoads = true;
        _boot = std::make_unique<Jointblade::GameBoot>(_loop, def);
        // A fresh bus per boot: listeners a suite subscribes belong to its fixture and must not outlive it.
        Korvel::EventManager::ResetForTests();
        OnFreshBus();
        ASSERT_TRUE(_boot->Start());
    }
    /// Called on the fresh event bus just before the boot starts, for listeners that hear it from the start.
    virtual void OnFreshBus() {}

    void TearDown() override {
        Engine::AdMediation::SetMode(Engine::AdMode::Test);
        _boot.reset();
        _world.Clear();
        Korvel::EventManager::ResetForTests();
        Engine::Input::Reset();
        Engine::Log::SetFile("");
        std::filesystem::remove_all(_dir);
    }

    DEV::Scripts::Core::GameStateManager* States() {
        return _world.FindObjectOfType<DEV::Scripts::Core::GameStateManager>(true);
    }
    /// The game's state, LevelLoading while the game scene is not in yet.
    Korvel::GameState State() {
        return States() ? States()->CurrentGameState() : Korvel::GameState::LevelLoading;
    }
    DEV::Scripts::Core::ContentLoader* Loader() {
        return _world.FindObjectOfType<DEV::Scripts::Core::ContentLoader>(true);
    }
    /// The game's log so far.
    std::string LogText() const { return ReadText((_dir / "log.txt").string()); }

    /// Runs frames until the predicate holds; false after the limit.
    template <typename P>
    bool RunUntil(P done, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            _loop.Tick(kFrame);
        }
        return done();
    }

    std::filesystem::path _dir;
    Engine::World _world;
    Engine::FrameLoop _loop{_world};
    Engine::InputSystem _input;
    std::unique_ptr<Jointblade::GameBoot> _boot;
};

}  // namespace JbTest

// A headless world with the advert manager's object (manager, mediation bridge) on a fresh data dir, for the
// services' tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/AppLifecycle.h"
#include "engine/services/AdMediation.h"
#include "engine/services/PreferenceStore.h"
#include "game/core/EventManager.h"
#include "game/services/InterstitialShower.h"
#include "game/services/ads/AdMediationBridge.h"
#include "game/services/ads/ISAdManager.h"
#include "tests/engine/services/TestDataDir.h"

namespace servicestest {

using namespace Engine;
using DEV::Scripts::Services::AdMediationBridge;
using DEV::Scripts::Services::InterstitialShower;
using DEV::Scripts::Services::ISAdManager;

// Gives each test an empty world, a frame loop and its own data folder, and resets the
// process-wide services around it. Tests act through components or static calls, run frames, then
// read back the event file, the preferences or the log.
class ServicesWorld : public ::testing::Test {
protected:
    // These services are static and outlive a test, so a paused clock, a running tween or a
    // listener from an earlier test would otherwise leak into this one.
    void SetUp() override {
        Log::SetConsole(false);
        Korvel::EventManager::ResetForTests();
        Time::ResetClock();
        Time::SetTimeScale(1);
        Tweens::KillAll();
        AppLifecycle::SetPaused(false);
        AdMediation::ResetForTests();
        InterstitialShower::TimeSinceTheLastAdWasShown = 0;
        loop.AddSystem(&tweens);
    }
    void TearDown() override {
        // Objects are destroyed first, while the services they may call on the way out are still
        // set up. The preference store is closed last, before the data folder is destroyed along
        // with the members.
        world.Clear();
        Tweens::KillAll();
        Korvel::EventManager::ResetForTests();
        AdMediation::ResetForTests();
        AppLifecycle::SetPaused(false);
        Time::SetTimeScale(1);
        Time::ResetClock();
        PreferenceStore::CloseShared();
    }
    /// The advert manager's object, started (one frame run).
    void StartAds(AdMode mode) {
        // The mode is chosen before the manager exists, so it is in place when the manager starts
        // on the first frame.
        AdMediation::SetMode(mode);
        GameObject* go = GameObject::Create("Ads");
        ads = go->AddComponent<ISAdManager>();
        bridge = go->AddComponent<AdMediationBridge>();
        loop.RunFrames(1);
    }
    // Counts 60 frames to a second and rounds to the nearest frame: 1.02 seconds gives 61.
    void RunSeconds(float seconds) { loop.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Every event recorded in the data dir's analytics.jsonl.
    std::vector<nlohmann::json> Events() const {
        // The file is read afresh on each call and keeps the lines of earlier simulated runs. A
        // missing file gives an empty list.
        std::vector<nlohmann::json> out;
        std::ifstream in(dataDir.File("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        // An event without a name yields an empty string, so positions here match those in
        // Events().
        for (auto& e : Events())
            out.push_back(e.value("name", ""));
        return out;
    }

    // First of the members, so the folder exists before the world and is destroyed after it.
    JbTest::TestDataDir dataDir;
    World world;
    FrameLoop loop{world};
    TweenSystem tweens;
    // Both are null until StartAds and belong to the world, so they must not be used after
    // world.Clear().
    ISAdManager* ads = nullptr;
    AdMediationBridge* bridge = nullptr;
};

}  // namespace servicestest

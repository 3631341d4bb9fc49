// Shared set-up of the rage tests: the game scene booted the way the game boots it (real canvas, facade,
// tutorial overlay, camera and state services, headless loop with pointer input and tweens) with the rage
// button of the real gameplay screen, a rage controller given the game-scene services, and the advert manager
// on the local test mediation.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/presentation/CameraController.h"
#include "game/save/PreferenceKeys.h"
#include "game/services/ads/AdMediationBridge.h"
#include "game/services/ads/ISAdManager.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/RageModeButton.h"
#include "game/ui/screens/TutorialCanvas.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace ragetest {

using namespace Engine;
using DEV::Scripts::CameraService::CameraController;
using DEV::Scripts::Gameplay::Characters::Player::RageModeController;
using DEV::Scripts::UI::RageModeButton;
using DEV::Scripts::UI::TutorialCanvas;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

class RageScene : public screenstest::UIFacadeScene {
protected:
    void SetUp() override {
        UIFacadeScene::SetUp();
        AdMediation::ResetForTests();
        Time::SetFixedDeltaTime(0.02f);
        RageModeController::DamageBoost = 1;
    }
    void TearDown() override {
        UIFacadeScene::TearDown();
        AdMediation::ResetForTests();
        Time::SetFixedDeltaTime(0.02f);
        RageModeController::DamageBoost = 1;
    }

    /// Boots the game scene, takes the gameplay screen's rage button and starts a controller for it.
    void BootRage(bool rageModeUsed = false) {
        if (rageModeUsed) PlayerPrefs::SetInt(DEV::Scripts::Save::PreferenceKeys::IsRageModeUsed, 1);
        BootWith(levelManagerKey, "test/screens/ContentLoader");
        auto* screen = dynamic_cast<DEV::Scripts::UI::GameplayScreen*>(facade->GameplayScreen());
        ASSERT_TRUE(screen);
        button = screen->RageModeButton();
        ASSERT_TRUE(button) << "the gameplay screen holds the rage button";
        camera = World::Current()->FindObjectOfType<CameraController>(true);
        {
            ConstructionScope batch;  // the controller's Awake sees its services, as after injection
            controller = GameObject::Create("RageModeController")->AddComponent<RageModeController>();
            controller->Construct(facade, camera, nullptr);
        }
        ASSERT_EQ(controller->Button(), button);
        overlay = facade->TutorialCanvas ? facade->TutorialCanvas->GetComponent<TutorialCanvas>() : nullptr;
        EventManager::Subscribe(EventName::RageModeUsed, [this] { ++rageModeUsedRaised; });
    }

    /// The advert manager on the test mediation in the given mode, started.
    void StartAds(AdMode mode) {
        AdMediation::SetMode(mode);
        GameObject* go = GameObject::Create("Ads");
        go->AddComponent<DEV::Scripts::Services::ISAdManager>();
        go->AddComponent<DEV::Scripts::Services::AdMediationBridge>();
        loop.RunFrames(1);
    }

    /// One kill, then enough real time for the meter's fill tween to finish.
    void Kill() {
        EventManager::Raise(EventName::EnemyDeath);
        RunSeconds(0.4);
    }
    void Kills(int n) {
        for (int i = 0; i < n; ++i)
            Kill();
    }

    /// The first touch on the play area, which moves the game from the main menu into play.
    void EnterPlay() {
        Tap(OpenSpot());
        ASSERT_EQ(State(), GameState::Gameplay);
    }

    /// Screen pixel of the rage button's centre.
    Vector2 ButtonCentre() const {
        auto* rt = dynamic_cast<RectTransform*>(button->transform());
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    float Fill() const { return button->FillAmount(); }
    bool Interactable() const { return button->ButtonComponent()->interactable(); }
    bool RageUsedStored() const {
        return PlayerPrefs::GetInt(DEV::Scripts::Save::PreferenceKeys::IsRageModeUsed, 0) == 1;
    }
    /// Every analytics event recorded in the data dir.
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dataDir.File("analytics.jsonl"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    /// The level list the boot uses (levels without a fighter unless a test picks another).
    std::string levelManagerKey = "test/screens/LevelManager_Base";
    RageModeButton* button = nullptr;
    RageModeController* controller = nullptr;
    CameraController* camera = nullptr;
    TutorialCanvas* overlay = nullptr;
    int rageModeUsedRaised = 0;
};

}  // namespace ragetest

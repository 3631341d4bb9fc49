// The game scene as the game builds it, for the interface's tests: the project services (level selection,
// save, content loader and the loading overlay from its prefab) in a project scope, then the content loader
// loads a test game scene holding the real game canvas, and the loop runs headless with pointer input.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ContentLoader.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/LevelManager.h"
#include "game/core/TypeRegistration.h"
#include "game/save/GameSaveManager.h"
#include "game/save/ShopService.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/loading/LoadingCanvas.h"
#include "tests/engine/services/TestDataDir.h"

namespace screenstest {

using namespace Engine;
using DEV::Scripts::Core::ContentLoader;
using DEV::Scripts::Core::GameStateManager;
using DEV::Scripts::Core::LevelManager;
using DEV::Scripts::Save::GameSaveManager;
using DEV::Scripts::UI::LoadingCanvas;
using DEV::Scripts::UI::UIFacade;
using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

class UIFacadeScene : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        DEV::Scripts::RegisterGameTypes();
        EventManager::ResetForTests();
        Localization::Clear();
        Localization::LoadDirectory(std::string(JB_DATA_DIR) + "/locale");
        Localization::SetLanguage("en");
        Time::ResetClock();
        Time::SetTimeScale(1);
        Tweens::KillAll();
        Screen::SetSize(540, 960);
        Input::Reset();
        Random::InitState(7);
        DEV::Scripts::Services::InterstitialShower::TimeSinceTheLastAdWasShown = 0;
        AssetDatabase::Global().SetRoot(JB_DATA_DIR);
        loop.AddSystem(&input);
        loop.AddSystem(&events);
        loop.AddSystem(&tweens);
    }

    void TearDown() override {
        world.Clear();
        Tweens::KillAll();
        EventManager::ResetForTests();
        Time::SetTimeScale(1);
        Time::ResetClock();
        PreferenceStore::CloseShared();
    }

    /// Builds the project scope with a level list from data/test/screens (Base, Arena or Bonus first), then
    /// starts the game scene's load as the SDK bootstrap does. Returns once the first level is playable.
    void Boot(const std::string& firstLevelKind = "Base") {
        BootWith("test/screens/LevelManager_" + firstLevelKind, "test/screens/ContentLoader");
    }
    /// The same with a given level manager and content loader (the loader names the game scene).
    void BootWith(const std::string& levelManagerKey, const std::string& contentLoaderKey) {
        std::vector<Component*> built;
        {
            ConstructionScope batch;  // Awake waits until every project service has its services
            GameObject* project = GameObject::Create("Project");
            SceneManager::DontDestroyOnLoad(project);
            InstantiateParams params;
            params.inject = false;
            params.built = &built;
            levelManager = Spawn(levelManagerKey, project, params)->GetComponent<LevelManager>();
            contentLoader = Spawn(contentLoaderKey, project, params)->GetComponent<ContentLoader>();
            loadingCanvas = Spawn("prefabs/ui/LoadingCanvas", project, params)->GetComponent<LoadingCanvas>();
            save = std::make_unique<GameSaveManager>();
            scope = std::make_unique<ServiceContainer>("project scope");
            scope->Bind(levelManager);
            scope->Bind(save.get());
            scope->Bind(contentLoader);
            scope->Bind(loadingCanvas);
            scope->Bind(&shop);
            save->Construct(levelManager, &shop);
            if (prepareSave) prepareSave(*save);
            std::string error;
            ASSERT_TRUE(InjectAll(built, scope.get(), error)) << error;
            scope->Activate();
        }
        EventManager::Subscribe(EventName::LevelLoadingCompleted, [this] { ++loadsCompleted; });
        contentLoader->LoadGameScene();
        ASSERT_TRUE(RunUntil([this] { return loadsCompleted == 1 && !loadingCanvas->TransitionHidden(); }))
            << "the first level never became playable";
        facade = World::Current()->FindObjectOfType<UIFacade>(true);
        ASSERT_TRUE(facade);
        canvas = facade->gameObject();
    }

    GameObject* Spawn(const std::string& key, GameObject* parent, const InstantiateParams& params) {
        std::string error;
        auto prefab = AssetDatabase::Global().Load<Prefab>(key, error);
        EXPECT_TRUE(prefab) << error;
        InstantiateResult r = TryInstantiate(*prefab, parent ? parent->transform() : nullptr, params);
        EXPECT_TRUE(r.root) << r.error;
        return r.root;
    }

    /// Runs frames until the condition holds (background loads are let finish between frames).
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            loop.RunFrames(1);
            AssetDatabase::Global().WaitIdle();
        }
        return condition();
    }
    /// Runs frames for seconds of the virtual clock.
    void RunSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            loop.RunFrames(1);
            AssetDatabase::Global().WaitIdle();
        }
    }

    GameStateManager* StateManager() const {
        return World::Current()->FindObjectOfType<GameStateManager>(true);
    }
    GameState State() const { return StateManager()->CurrentGameState(); }

    /// An object of the game canvas by path.
    GameObject* At(const std::string& path) const {
        Transform* t = canvas->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    template <typename T>
    T* Get(const std::string& path) const {
        GameObject* go = At(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) const {
        GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    /// Screen pixel of a rectangle's centre.
    Vector2 CentreOf(const std::string& path) const {
        auto* rt = dynamic_cast<RectTransform*>(canvas->transform()->Find(path));
        EXPECT_TRUE(rt) << path;
        if (!rt) return {};
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    }

    void Press(Vector2 screen, int pointer = 1) {
        Input::InjectPointer({pointer, PointerPhase::Down, screen});
        loop.RunFrames(1);
    }
    void Release(Vector2 screen, int pointer = 1) {
        Input::InjectPointer({pointer, PointerPhase::Up, screen});
        loop.RunFrames(1);
    }
    void Tap(Vector2 screen, int pointer = 1) {
        Press(screen, pointer);
        Release(screen, pointer);
    }
    /// A point of the play area that no button covers (the middle of the screen).
    static Vector2 OpenSpot() { return {270, 560}; }

    JbTest::TestDataDir dataDir;
    World world;
    FrameLoop loop{world};
    InputSystem input;
    EventSystem events;
    TweenSystem tweens;
    DEV::Scripts::Save::ShopService shop;
    std::unique_ptr<GameSaveManager> save;
    std::unique_ptr<ServiceContainer> scope;
    LevelManager* levelManager = nullptr;
    ContentLoader* contentLoader = nullptr;
    LoadingCanvas* loadingCanvas = nullptr;
    UIFacade* facade = nullptr;
    GameObject* canvas = nullptr;
    int loadsCompleted = 0;
    /// Runs on the save record before anything reads it (keys held, level reached).
    std::function<void(GameSaveManager&)> prepareSave;
};

/// The same scene with a physics world stepping in the loop, for fights in the shipped game scene.
class UIFacadeFightScene : public UIFacadeScene {
protected:
    void SetUp() override {
        UIFacadeScene::SetUp();
        loop.AddSystem(&physics);
    }
    void TearDown() override {
        UIFacadeScene::TearDown();
        loop.RemoveSystem(&physics);
    }

    PhysicsWorld physics;
};

}  // namespace screenstest

// The two scopes: project services bound in order, each made once and eagerly; LevelManager and ContentLoader
// served with each other; game-scene services found in the scene (inactive ones too) and asking the project
// scope for the rest; everything served before its first Awake; a missing service stops the scope.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/ContainerRegistration.h"
#include "game/core/GameSceneInstaller.h"
#include "game/core/ProjectInstaller.h"

using namespace Engine;
using DEV::Scripts::Common::Infrastructure::GameSceneInstaller;
using DEV::Scripts::Common::Infrastructure::ProjectInstaller;

namespace {

// Filled by the fakes' Construct and Awake methods in the order they are called. It is global
// because the fakes are created through the type registry and get no pointer to the fixture. SetUp
// empties it, so one test's entries do not reach the next.
std::vector<std::string> gJournal;

// The fakes point at each other in circles (LevelFake and ContentFake, UiFake and StateFake), so
// the names must be known before any of the definitions. Pointers are all that is needed of them
// until then.
struct ShopFake;
struct SaveFake;
struct ContentFake;
struct CanvasFake;
struct UiFake;
struct StateFake;

/// What the save manager reads its level counts through: bound for the level manager.
struct LevelCounts {
    virtual ~LevelCounts() = default;
    virtual int Count() const = 0;
};

// Has two bases, so a pointer to its LevelCounts part need not hold the same address as a pointer
// to the LevelFake itself. Code that compares the two has to convert first.
struct LevelFake : Component, LevelCounts {
    SaveFake* _gameSaveManager = nullptr;
    ContentFake* _contentLoader = nullptr;
    int Count() const override { return 12; }
    // Stores the pointers and does nothing else with them. ContentFake needs this object in turn,
    // so one of the two is handed over before its own Construct has run and must not be used here.
    void Construct(SaveFake* s, ContentFake* c) {
        _gameSaveManager = s;
        _contentLoader = c;
        gJournal.push_back("Construct LevelManager");
    }
    // Records whether Construct had already run: the pointer starts as null, so an Awake that
    // comes too early is journalled as "empty" instead of "served".
    void Awake() override {
        gJournal.push_back(std::string("Awake LevelManager ") + (_contentLoader ? "served" : "empty"));
    }
};
// A service that is not a component: made by the scope itself.
struct SaveFake {
    const LevelCounts* _levelManager = nullptr;
    ShopFake* _shopService = nullptr;
    // Takes the interface and not LevelFake, so it can be served only if the registration of the
    // level manager also offers LevelCounts.
    void Construct(const LevelCounts* l, ShopFake* s) {
        _levelManager = l;
        _shopService = s;
        gJournal.push_back("Construct GameSaveManager");
    }
};
struct SettingsFake : Component {};
struct ContentFake : Component {
    LevelFake* _levelManager = nullptr;
    CanvasFake* _loadingCanvas = nullptr;
    SaveFake* _gameSaveManager = nullptr;
    void Construct(LevelFake* l, CanvasFake* c, SaveFake* s) {
        _levelManager = l;
        _loadingCanvas = c;
        _gameSaveManager = s;
        gJournal.push_back("Construct ContentLoader");
    }
    void Awake() override {
        gJournal.push_back(std::string("Awake ContentLoader ") + (_levelManager ? "served" : "empty"));
    }
};
struct CanvasFake : Component {};
struct ShopFake {
    int items = 3;
};
struct UiFake : Component {
    StateFake* _gameStateManager = nullptr;
    void Construct(StateFake* g) { _gameStateManager = g; }
};
struct CameraFake : Component {};
// Needs one service from each scope: the save manager from the project scope and the UI from the
// game scene. UiFake needs this object back, which makes the second circle.
struct StateFake : Component {
    SaveFake* _gameSaveManager = nullptr;
    UiFake* _uiFacade = nullptr;
    void Construct(SaveFake* s, UiFake* u) {
        _gameSaveManager = s;
        _uiFacade = u;
    }
};
struct InterFake : Component {};
struct AudioFake : Component {};
struct CurrencyFake : Component {};
struct MetaFake : Component {};
/// A level object needing services from both scopes.
struct EnemyFake : Component {
    UiFake* _uiFacade = nullptr;
    SaveFake* _gameSaveManager = nullptr;
    // Both pointers come from different scopes: the UI from the game scene, the save manager from
    // the project. The journal entry lets the test prove that this ran before Awake.
    void Construct(UiFake* u, SaveFake* s) {
        _uiFacade = u;
        _gameSaveManager = s;
        gJournal.push_back("Construct EnemyFacade");
    }
    void Awake() override {
        gJournal.push_back(std::string("Awake EnemyFacade ") + (_uiFacade ? "served" : "empty"));
    }
};

// Registers the fakes under the service names that the installers bind, writes the prefabs and
// scenes as data files to a temporary folder and loads them through a real AssetDatabase. The
// installers thus run as they would on real data, with only the services replaced.
class Installers : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        gJournal.clear();
        DEV::Scripts::Common::Infrastructure::RegisterContainerTypes(registry);
        // The string is the name used in the data files' "type" fields, in BoundTypeNames and in
        // error messages. Provides adds a second binding for the same object, which is why
        // "LevelCounts" follows "LevelManager" in the expected order.
        registry.Component<LevelFake>("LevelManager")
            .Construct(&LevelFake::Construct)
            .Provides<LevelCounts>();
        // Registered as a service and not as a component: it has no prefab and sits on no object,
        // so tests can reach it only through the scope's Resolve.
        registry.Service<SaveFake>("GameSaveManager").Construct(&SaveFake::Construct);
        registry.Component<SettingsFake>("SettingsSaveManager");
        registry.Component<ContentFake>("ContentLoader").Construct(&ContentFake::Construct);
        registry.Component<CanvasFake>("LoadingCanvas");
        registry.Service<ShopFake>("ShopService");
        registry.Component<UiFake>("UIFacade").Construct(&UiFake::Construct);
        registry.Component<CameraFake>("CameraController");
        registry.Component<StateFake>("GameStateManager").Construct(&StateFake::Construct);
        registry.Component<InterFake>("InterstitialShower");
        registry.Component<AudioFake>("AudioSourceManager");
        registry.Component<CurrencyFake>("CurrencyAnimator");
        registry.Component<MetaFake>("MetaManager");
        registry.Component<EnemyFake>("EnemyFacade").Construct(&EnemyFake::Construct);

        // An empty JB_TEST_TMP counts as unset. The process id in the folder name keeps test
        // processes that run at the same time from deleting each other's files.
        const char* base = std::getenv("JB_TEST_TMP");
        dir = std::filesystem::path(base && *base ? base : "/tmp") /
              ("installers-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        db = std::make_unique<AssetDatabase>(dir.string(), &registry);
        Write("prefabs/LevelManager.json", R"({"components": [{"type": "LevelManager"}]})");
        Write("prefabs/Settings.json", R"({"components": [{"type": "SettingsSaveManager"}]})");
        Write("prefabs/LoadingCanvas.json", R"({"components": [{"type": "LoadingCanvas"}]})");
        Write("prefabs/GameState.json", R"({"components": [{"type": "GameStateManager"}]})");
        // Shows both ways to name a service: three are asset keys of prefabs outside this file,
        // while the content loader is a "ref" to a child object that is already part of the
        // project prefab.
        Write("prefabs/Project.json", R"({"name": "Project",
            "components": [{"type": "ProjectInstaller", "levelManager": "prefabs/LevelManager",
                            "settingsSaveManager": "prefabs/Settings", "loadingCanvas": "prefabs/LoadingCanvas",
                            "contentLoader": {"ref": "ContentLoader"}}],
            "children": [{"name": "ContentLoader", "components": [{"type": "ContentLoader"}]}]})");
        // The enemy sits on a child and not on the root, so that the refusal message has a path to
        // show: 'Level/Enemy'.
        Write(
            "levels/Level.json",
            R"({"name": "Level", "children": [{"name": "Enemy", "components": [{"type": "EnemyFacade"}]}]})");
    }
    void TearDown() override {
        world.Clear();
        std::filesystem::remove_all(dir);
    }
    // The parent folders are created first because ofstream does not create them. The stream is a
    // temporary, so the file is flushed and closed at the end of the statement and can be loaded
    // right after.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((dir / rel).parent_path());
        std::ofstream(dir / rel) << text;
    }
    // The game state manager is given to the installer as a prefab and is not placed in the scene;
    // the other services are scene objects, the UI being inactive on purpose. The comma belongs to
    // the optional Meta entry, so the JSON stays valid with and without it.
    void WriteGameScene(bool withMeta) {
        Write("scenes/Game.json",
              std::string(R"({"name": "Game", "children": [
            {"name": "Installer", "components": [{"type": "GameSceneInstaller", "gameStateManager": "prefabs/GameState"}]},
            {"name": "UI", "active": false, "components": [{"type": "UIFacade"}]},
            {"name": "Camera", "components": [{"type": "CameraController"}]},
            {"name": "Ads", "components": [{"type": "InterstitialShower"}]},
            {"name": "Audio", "components": [{"type": "AudioSourceManager"}]},
            {"name": "Currency", "components": [{"type": "CurrencyAnimator"}]})") +
                  (withMeta ? R"(, {"name": "Meta", "components": [{"type": "MetaManager"}]})" : "") + "]}");
    }
    template <typename T>
    T* Only() {
        // The argument true includes inactive objects, without which the UI service would not be
        // counted. EXPECT is used because ASSERT needs a function returning void; with no match
        // the result is null.
        auto all = world.FindObjectsOfType<T>(true);
        EXPECT_EQ(all.size(), 1u) << "one instance per service";
        return all.empty() ? nullptr : all.front();
    }
    std::shared_ptr<const Prefab> Load(const std::string& key) {
        std::string error;
        auto p = db->Load<Prefab>(key, error);
        EXPECT_TRUE(p) << error;
        return p;
    }

    // The order of the members matters, since they are destroyed in reverse: the loop refers to
    // the world and the database points at the registry, so each is declared after what it uses.
    TypeRegistry registry;
    std::filesystem::path dir;
    std::unique_ptr<AssetDatabase> db;
    World world;
    FrameLoop loop{world};
};

TEST_F(Installers, TheProjectScopeBindsInOrderAndServesEveryServiceBeforeAwake) {
    // The shared pointer returned by Load is a temporary that lives until the end of the full
    // expression, so the prefab stays alive for the whole of Instantiate.
    GameObject* project = Instantiate(*Load("prefabs/Project"));
    ASSERT_TRUE(project);
    auto* installer = project->GetComponent<ProjectInstaller>();
    ASSERT_TRUE(installer && installer->Scope());
    // Seven names for six services, because the level manager is listed under its own type and
    // under LevelCounts.
    EXPECT_EQ(
        installer->Scope()->BoundTypeNames(),
        (std::vector<std::string>{"LevelManager", "LevelCounts", "GameSaveManager", "SettingsSaveManager",
                                  "ContentLoader", "LoadingCanvas", "ShopService"}));
    auto* level = Only<LevelFake>();
    auto* content = Only<ContentFake>();
    // The result is dropped here and on the next line, as the check inside Only, that exactly one
    // instance exists, is what matters.
    Only<SettingsFake>();
    Only<CanvasFake>();
    // The two that need each other both got the other.
    EXPECT_EQ(level->_contentLoader, content);
    EXPECT_EQ(content->_levelManager, level);
    // The save manager is not a component, so searching the world cannot find it. Comparing
    // addresses then shows that the others were given this same instance and not a second one.
    auto* save = installer->Scope()->Resolve<SaveFake>();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->_shopService, installer->Scope()->Resolve<ShopFake>());
    // The cast moves the pointer to the LevelCounts part of the level manager. Equality shows that
    // the scope made the same conversion when it served the interface.
    EXPECT_EQ(save->_levelManager, static_cast<const LevelCounts*>(level));
    EXPECT_EQ(content->_gameSaveManager, save);
    // Every Construct came before the first Awake.
    const auto firstAwake =
        std::find_if(gJournal.begin(), gJournal.end(), [](auto& s) { return s.rfind("Awake", 0) == 0; });
    // Counts the Construct entries from the first Awake onward. Without any Awake entry the range
    // would be empty and the count 0, so the two checks that follow are needed to show that Awake
    // did run.
    EXPECT_EQ(std::count_if(firstAwake, gJournal.end(), [](auto& s) { return s.rfind("Construct", 0) == 0; }),
              0);
    EXPECT_NE(std::find(gJournal.begin(), gJournal.end(), "Awake LevelManager served"), gJournal.end());
    EXPECT_NE(std::find(gJournal.begin(), gJournal.end(), "Awake ContentLoader served"), gJournal.end());
}

TEST_F(Installers, TheGameSceneScopeFindsItsServicesAndAsksTheProjectScope) {
    // The project scope has to exist before the scene is built, because the game state manager
    // asks it for the save manager.
    ASSERT_TRUE(Instantiate(*Load("prefabs/Project")));
    WriteGameScene(true);
    GameObject* scene = Instantiate(*Load("scenes/Game"));
    ASSERT_TRUE(scene);
    auto* installer = scene->transform()->Find("Installer")->gameObject()->GetComponent<GameSceneInstaller>();
    EXPECT_EQ(installer->Scope()->BoundTypeNames(), GameSceneInstaller::BindingOrder());
    auto* ui = Only<UiFake>();  // found although its object is inactive
    auto* state = Only<StateFake>();
    EXPECT_EQ(ui->_gameStateManager, state);
    EXPECT_EQ(state->_uiFacade, ui);
    EXPECT_TRUE(state->_gameSaveManager);  // from the project scope
    // The state manager comes from a prefab, so this shows that it was placed under the scene's
    // root and will be destroyed together with the scene.
    EXPECT_TRUE(state->transform()->IsChildOf(scene->transform()));

    // A level instantiated later is served from the game-scene scope, before its Awake.
    gJournal.clear();
    // With the journal just cleared, only this level's calls are recorded, so the whole list can
    // be compared and an extra or repeated call would fail the test too.
    GameObject* level = Instantiate(*Load("levels/Level"));
    ASSERT_TRUE(level);
    auto* enemy = level->GetComponentInChildren<EnemyFake>();
    EXPECT_EQ(enemy->_uiFacade, ui);
    EXPECT_EQ(enemy->_gameSaveManager, state->_gameSaveManager);
    EXPECT_EQ(gJournal, (std::vector<std::string>{"Construct EnemyFacade", "Awake EnemyFacade served"}));

    // Once the game scene is gone, its services are too: a level needing them is refused by name.
    DestroyImmediate(scene);
    // No frame runs between the destruction and this line, hence DestroyImmediate above: the
    // scene's services must already be gone when the level is built.
    InstantiateResult r = TryInstantiate(*Load("levels/Level"));
    EXPECT_FALSE(r.root);
    // The message names the project scope because that is the one still standing. It could still
    // serve the save manager, but UIFacade was bound in the scene only.
    EXPECT_NE(
        r.error.find("EnemyFacade on 'Level/Enemy' needs the service UIFacade, which is not bound in the "
                     "project scope"),
        std::string::npos)
        << r.error;
}

TEST_F(Installers, AGameSceneWithoutOneOfItsServicesCannotBuildItsScope) {
    ASSERT_TRUE(Instantiate(*Load("prefabs/Project")));
    WriteGameScene(false);
    // Taken after the project was built, so its objects are included. The same number after the
    // refusal shows that the failed scene left nothing behind, neither its own objects nor one
    // made from the game state prefab.
    const size_t before = world.objects().size();
    InstantiateResult r = TryInstantiate(*Load("scenes/Game"));
    EXPECT_FALSE(r.root);
    EXPECT_NE(r.error.find("The game-scene scope cannot bind MetaManager: no such component in the scene"),
              std::string::npos)
        << r.error;
    EXPECT_EQ(world.objects().size(), before);
}

}  // namespace

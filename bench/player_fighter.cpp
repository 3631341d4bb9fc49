// Frames of play with fighters built from the game's prefab: the joystick held so every segment floats
// after its weapon, pose copying on every limb, on the real frame loop and Bullet world. Reports the cost
// of one 1/60 s frame for one and for four fighters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetsRegistration.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ServiceContainer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/PlayerRegistration.h"
#include "game/save/GameSaveManager.h"
#include "game/services/InterstitialShower.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/FloatingJoystick.h"

namespace {

using namespace Engine;
namespace Game = DEV::Scripts;

// Writes the inherited input directly, so the stick can be held without any pointer events.
class HeldJoystick : public Game::UI::FloatingJoystick {
public:
    void Hold(float h, float v) { input = {h, v}; }
};

void FighterFrames(benchmark::State& state) {
    // Keeps console output from adding to the measured frame time.
    Log::SetConsole(false);
    // The library may call this function several times in one process, so the static clock and
    // event state are cleared before each setup.
    Time::ResetClock();
    Korvel::EventManager::ResetForTests();
    // Filled before the database is used to load the prefab. The database keeps a pointer to it,
    // so it is declared first and outlives the database.
    TypeRegistry registry;
    RegisterAssetTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    Game::Gameplay::Characters::Player::RegisterPlayerTypes(registry);
    AssetDatabase db(JB_DATA_DIR, &registry);
    World world;
    FrameLoop loop(world);
    PhysicsWorld physics;
    loop.AddSystem(&physics);
    Game::Save::GameSaveManager save;
    auto* gameState = GameObject::Create("Services")->AddComponent<Game::Core::GameStateManager>();
    gameState->Construct(&save, nullptr, nullptr, nullptr, nullptr);
    GameObject* ui = GameObject::Create("UI");
    // Switched off before the components are added. They serve only as objects to bind and to hold
    // the stick value.
    ui->SetActive(false);
    auto* facade = ui->AddComponent<Game::UI::UIFacade>();
    auto* stick = ui->AddComponent<HeldJoystick>();
    facade->Joystick = stick;
    // The services that the fighters are given. Bindings are made first, then the scope is
    // activated, and only then is it passed to TryInstantiate through params.
    ServiceContainer scope("game-scene scope");
    scope.Bind<Game::Core::GameStateManager>(gameState);
    scope.Bind<Game::UI::UIFacade>(facade);
    scope.Bind<Game::Save::GameSaveManager>(&save);
    scope.Bind<Game::Services::InterstitialShower>(
        GameObject::Create("Adverts")->AddComponent<Game::Services::InterstitialShower>());
    scope.Activate();
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({400, 1, 40});
    std::string error;
    auto prefab = db.Load<Prefab>("prefabs/player/Player", error);
    // A failed load marks the benchmark as skipped with the loader's message and leaves before
    // anything is measured.
    if (!prefab) {
        state.SkipWithError(error.c_str());
        return;
    }
    InstantiateParams params;
    params.services = &scope;
    // Fighters stand 4 apart along z. Four of them reach z = 12, inside the floor's half width of
    // 20.
    for (int i = 0; i < state.range(0); ++i)
        TryInstantiate(*prefab, nullptr, params).root->transform()->SetPosition({0, 0, 4.0f * i});
    gameState->SetGameState(Korvel::GameState::Gameplay);
    // Lets the fighters start up and settle for 30 frames, half a second at 1/60 s, outside the
    // measurement.
    loop.RunFrames(30);
    int frame = 0;
    for (auto _ : state) {
        // Swing back and forth so the bodies never come to rest.
        stick->Hold((frame++ / 60) % 2 ? 1.0f : -1.0f, 0.3f);
        loop.RunFrames(1);
    }
    // The physics world is declared after the loop and the world, so it is destroyed first. It is
    // therefore unhooked from the loop, and the objects are cleared while it and the services
    // still exist.
    loop.RemoveSystem(&physics);
    world.Clear();
    Korvel::EventManager::ResetForTests();
}
// No iteration count is fixed, so the library picks one and may rerun the whole setup while
// searching for it.
BENCHMARK(FighterFrames)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Background loading with handles, scenes loaded additively and unloaded by handle, and named object pools.
#include "engine/assets/ObjectPool.h"
#include "engine/assets/SceneManager.h"
#include "tests/engine/assets/AssetsTestKit.h"

using namespace Engine;

namespace AssetsTest {
namespace {

// Follows assets from a queued load to live objects: database handles first, then scenes built on
// them, then pools that keep copies waiting. Loads run in the background, so the tests poll with
// RunUntil before they read a result, or pause the database to look at a load that has not begun.
// Scenes and pools are reached through static functions, by handle or by name, so what one step
// registers is visible to the next.
class Loading : public Fixture {};

// Records that a routine suspended on the handle was continued. Set op before starting Wait, since
// the routine awaits whatever the member holds when it runs.
struct Waiter : Component {
    AsyncOperation<Prefab> op;
    bool resumed = false;
    Routine Wait() {
        co_await op;
        resumed = true;
    }
};

TEST_F(Loading, ProgressGoesFromZeroToOneAndRoutinesAwaitTheHandle) {
    std::string big = R"({"name": "Big", "children": [)";
    // The comma goes in front of every child but the first, which keeps the array valid. The 2000
    // children and the root make the 2001 objects counted below.
    for (int i = 0; i < 2000; ++i)
        big += std::string(i ? "," : "") + R"({"name": "C", "components": [{"type": "Health"}]})";
    Write("prefabs/Big.json", big + "]}");
    db->Pause();  // hold the worker so the start of the load can be seen
    auto op = db->LoadAsync<Prefab>("prefabs/Big");
    EXPECT_EQ(op.Status(), AsyncStatus::Running);
    EXPECT_FLOAT_EQ(op.PercentComplete(), 0.0f);
    EXPECT_FALSE(op.Result());
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->op = op;
    waiter->StartRoutine(waiter->Wait());
    db->Resume();
    float last = 0;
    // Once false it stays false, so a single step backwards or above 1 during the polling is still
    // seen after the loop.
    bool monotonic = true;
    ASSERT_TRUE(RunUntil([&] {
        const float p = op.PercentComplete();
        monotonic = monotonic && p >= last && p <= 1.0f;
        last = p;
        // Both are needed: the load being done does not by itself mean that the waiting routine
        // has already been continued.
        return op.IsDone() && waiter->resumed;
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(op.Status(), AsyncStatus::Succeeded);
    EXPECT_FLOAT_EQ(op.PercentComplete(), 1.0f);
    ASSERT_TRUE(op.Result());
    EXPECT_EQ(op.Result()->objectCount(), 2001u);
    // A second load of the same key is served from the cache at once.
    auto again = db->LoadAsync<Prefab>("prefabs/Big");
    EXPECT_EQ(again.Status(), AsyncStatus::Succeeded);
    // The same pointer, not an equal copy: both handles share one loaded prefab.
    EXPECT_EQ(again.Result(), op.Result());
}

TEST_F(Loading, ASynchronousDatabaseEndsEachLoadBeforeHandingItOutUnlessPaused) {
    Write("prefabs/A.json", R"({"name": "A"})");
    Write("prefabs/B.json", R"({"name": "B"})");
    Write("prefabs/Nested.json", R"({"name": "Nested", "children": [{"prefab": "prefabs/A"}]})");
    db->SetSynchronous(true);
    // One key pulls in a nested prefab and the other has no file, so success with a dependency and
    // failure both have to end inside the call.
    for (const char* key : {"prefabs/Nested", "levels/Nowhere"}) {
        auto op = db->LoadAsync<Prefab>(key);
        EXPECT_TRUE(op.IsDone()) << key << ": no frame passes before the result is in";
        EXPECT_FLOAT_EQ(op.PercentComplete(), 1.0f) << key;
    }
    // Pausing wins over synchronous mode; otherwise LoadAsync would hand out a finished load and
    // Running could not be observed.
    db->Pause();  // a caller watching a load from its start still sees it queue
    auto held = db->LoadAsync<Prefab>("prefabs/B");
    EXPECT_EQ(held.Status(), AsyncStatus::Running);
    // Resume comes before the mode switch, because the switch waits for the queued load to end.
    db->Resume();
    db->SetSynchronous(false);  // waits for what was queued
    EXPECT_EQ(held.Status(), AsyncStatus::Succeeded);
}

TEST_F(Loading, AMissingAssetReportsFailure) {
    auto op = db->LoadAsync<Prefab>("levels/Nowhere");
    ASSERT_TRUE(RunUntil([&] { return op.IsDone(); }));
    EXPECT_EQ(op.Status(), AsyncStatus::Failed);
    // Progress reads 1 for a failed load as well, so callers must look at the status to tell the
    // two apart.
    EXPECT_FLOAT_EQ(op.PercentComplete(), 1.0f);
    EXPECT_FALSE(op.Result());
    EXPECT_NE(op.error().find("Nowhere.json: file not found"), std::string::npos) << op.error();
}

TEST_F(Loading, ScenesLoadAdditivelyAndUnloadByHandle) {
    Write("scenes/Boot.json", R"({"name": "Boot", "children": [{"name": "Runner"}]})");
    Write("scenes/Lobby.json", R"({"name": "Lobby", "children": [{"name": "Figures"}]})");
    SceneHandle boot = SceneManager::LoadSceneAsync("scenes/Boot", *db);
    SceneHandle lobby = SceneManager::LoadSceneAsync("scenes/Lobby", *db);
    ASSERT_TRUE(RunUntil([&] { return boot.IsDone() && lobby.IsDone(); }));
    ASSERT_EQ(boot.Status(), AsyncStatus::Succeeded) << boot.error();
    ASSERT_EQ(lobby.Status(), AsyncStatus::Succeeded) << lobby.error();
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
    GameObject* runner = boot.Result()->root->transform()->Find("Runner")->gameObject();
    // Takes Runner out of the fate of its scene; without this it would be destroyed along with the
    // Boot root.
    SceneManager::DontDestroyOnLoad(runner);
    // The roots are kept in handles that turn false once their object is destroyed. They are
    // fetched now because the scene handle gives up its result when the unload starts.
    Handle<GameObject> bootRoot = boot.Result()->root;
    Handle<GameObject> lobbyRoot = lobby.Result()->root;

    auto unload = SceneManager::UnloadSceneAsync(boot);
    EXPECT_FALSE(boot.valid());  // the handle is released with its scene
    ASSERT_TRUE(RunUntil([&] { return unload.IsDone(); }));
    EXPECT_EQ(unload.Status(), AsyncStatus::Succeeded);
    EXPECT_FALSE(bootRoot);
    EXPECT_TRUE(lobbyRoot);
    EXPECT_TRUE(Object::IsAlive(runner->Id()));
    ASSERT_EQ(SceneManager::LoadedScenes().size(), 1u);
    EXPECT_EQ(SceneManager::LoadedScenes()[0].name, "Lobby");

    // Unloading through a released handle fails instead of destroying something else.
    auto twice = SceneManager::UnloadSceneAsync(boot);
    EXPECT_EQ(twice.Status(), AsyncStatus::Failed);
    SceneHandle missing = SceneManager::LoadSceneAsync("scenes/Missing", *db);
    ASSERT_TRUE(RunUntil([&] { return missing.IsDone(); }));
    EXPECT_EQ(missing.Status(), AsyncStatus::Failed);
}

TEST_F(Loading, NamedPoolsHandOutAndTakeBackObjects) {
    Write("prefabs/Burst.json", R"({"name": "Burst", "components": [{"type": "NeedsServices"}]})");
    ServiceA a;
    ServiceB b;
    ServiceContainer scope("game-scene scope");
    scope.Bind(&a);
    scope.Bind(&b);
    // The pool is created without a services argument, so the scope has to be current before the
    // copies are built and injected.
    scope.Activate();
    ObjectPool::Create("BloodExplosion", Load("prefabs/Burst"), 2);
    ObjectPool* pool = ObjectPool::Find("BloodExplosion");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->CountInactive(), 2);
    // Waiting copies have not woken yet.
    EXPECT_TRUE(std::none_of(Journal().begin(), Journal().end(),
                             [](const std::string& s) { return s.rfind("Awake", 0) == 0; }));

    GameObject* first = ObjectPool::Take("BloodExplosion", Vector3(1, 2, 3), Quaternion::identity());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Burst");  // copies keep the template's name, so they can find their pool by it
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_FLOAT_EQ(first->transform()->position().y, 2);
    auto* user = first->GetComponent<NeedsServices>();
    EXPECT_EQ(user->_a, &a);
    EXPECT_EQ(user->_enables, 1);

    GameObject* second = ObjectPool::Take("BloodExplosion");
    GameObject* third = ObjectPool::Take("BloodExplosion");  // empty: grows by one
    ASSERT_TRUE(second && third);
    // Two copies made in advance plus the one added when the pool ran dry.
    EXPECT_EQ(pool->CountAll(), 3);
    EXPECT_TRUE(ObjectPool::Release("BloodExplosion", first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool->CountInactive(), 1);
    // The released object is the only one waiting, so it must be the one returned. Its enable
    // count goes from 1 to 2, which shows that it was reactivated and not rebuilt.
    EXPECT_EQ(ObjectPool::Take("BloodExplosion"), first);
    EXPECT_EQ(user->_enables, 2);

    // Captures the log from here on, so the message for an unknown pool name can be checked next
    // to the null result.
    LogCapture log;
    EXPECT_EQ(ObjectPool::Take("CoinIcons"), nullptr);
    EXPECT_TRUE(log.Contains("No object pool named 'CoinIcons'"));

    // A pool of clones of a live template, authored like any component.
    GameObject* templ = GameObject::Create("Icon");
    // A value set on the live template, so finding 3 on the taken copy shows that the pool clones
    // current state.
    templ->AddComponent<Health>()->_max = 3;
    ObjectPool::Create("KeyIcons", templ, 1);
    GameObject* icon = ObjectPool::Take("KeyIcons");
    ASSERT_TRUE(icon);
    EXPECT_FLOAT_EQ(icon->GetComponent<Health>()->_max, 3);
    EXPECT_NE(icon, templ);
}

TEST_F(Loading, APoolAuthoredInDataFillsWhenItWakes) {
    Write("prefabs/Coin.json", R"({"name": "Coin"})");
    Write(
        "scenes/Pools.json",
        R"({"name": "Pools", "components": [{"type": "ObjectPool", "_poolName": "CoinPrefabs", "_prefab": "prefabs/Coin", "_size": 3}]})");
    // The pool fills and registers its name during instantiation, so Find works straight
    // afterwards with no frame in between.
    GameObject* root = Instantiate(*Load("scenes/Pools"));
    ASSERT_TRUE(root);
    ObjectPool* pool = ObjectPool::Find("CoinPrefabs");
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->CountInactive(), 3);
    // The name goes away with the component that registered it; a later Find gives null, not a
    // stale pool.
    DestroyImmediate(root);
    EXPECT_EQ(ObjectPool::Find("CoinPrefabs"), nullptr);
}

}  // namespace
}  // namespace AssetsTest

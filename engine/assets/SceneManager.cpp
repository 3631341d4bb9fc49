// Scene loads are free routines: they wait for the background load, then instantiate on the main thread.
#include "engine/assets/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
// Runs scene loads and unloads as coroutines that report through a shared AsyncState. A load waits
// for its prefab, instantiates it, publishes the Scene and then joins this static list, which
// LoadedScenes reads and prunes. An unload leaves the list first, destroys the root and completes
// once the root handle turns null.
std::vector<std::shared_ptr<AsyncState>>& Loaded() {
    static std::vector<std::shared_ptr<AsyncState>> scenes;
    return scenes;
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first suspension.
Routine LoadScene(std::shared_ptr<AsyncState> state, AsyncOperation<Prefab> load) {
    // Instantiation counts as the last tenth of the work.
    while (!load.IsDone()) {
        // Scales load progress into the first nine tenths: a load at 0.5 reports 0.45.
        state->Advance(load.PercentComplete() * 0.9f);
        co_await NextFrame();
    }
    std::shared_ptr<const Prefab> prefab = load.Result();
    if (!prefab) {
        state->Fail(load.error());
        co_return;
    }
    state->Advance(0.9f);
    InstantiateResult r = TryInstantiate(*prefab, nullptr);
    if (!r.root) {
        state->Fail(r.error);
        co_return;
    }
    auto scene = std::make_shared<Scene>();
    scene->key = state->key;
    scene->name = r.root->name();
    scene->root = r.root;
    state->Succeed(scene);
    // Joins the list only after Succeed, since LoadedScenes dereferences each entry's result
    // without a null check.
    Loaded().push_back(state);
}

Routine UnloadScene(std::shared_ptr<AsyncState> state, Handle<GameObject> root) {
    while (root)
        co_await NextFrame();
    state->Succeed(std::make_shared<bool>(true));
}
}  // namespace

SceneHandle SceneManager::LoadSceneAsync(const std::string& key, AssetDatabase& db) {
    auto state = std::make_shared<AsyncState>();
    state->key = key;
    World* world = World::Current();
    if (!world) {
        state->Fail("no world to load the scene into");
        return SceneHandle(state);
    }
    world->routines().Start(LoadScene(state, db.LoadAsync<Prefab>(key)));
    return SceneHandle(state);
}

AsyncOperation<bool> SceneManager::UnloadSceneAsync(SceneHandle& handle) {
    auto state = std::make_shared<AsyncState>();
    state->key = handle.key();
    // Holds the scene through its own pointer, so its root can still be read after the handle is
    // released below.
    std::shared_ptr<const Scene> scene = handle.Result();
    auto& loaded = Loaded();
    // Must come before Release, while the handle still gives its state. From here LoadedScenes no
    // longer reports the scene, even though its root may live a little longer.
    if (handle.valid()) std::erase(loaded, handle.state());
    handle.Release();
    if (!scene || !scene->root || !World::Current()) {
        state->Fail(scene ? "the scene is no longer loaded" : "the handle holds no loaded scene");
        return AsyncOperation<bool>(state);
    }
    Destroy(scene->root.Get());
    World::Current()->routines().Start(UnloadScene(state, scene->root));
    return AsyncOperation<bool>(state);
}

std::vector<Scene> SceneManager::LoadedScenes() {
    std::vector<Scene> out;
    auto& loaded = Loaded();
    // Drops scenes whose root was destroyed by other means than UnloadSceneAsync. With three
    // loaded and the second root gone, the first and third are returned, in that order.
    std::erase_if(loaded, [](const std::shared_ptr<AsyncState>& s) {
        std::lock_guard<std::mutex> lock(s->mutex);
        return !std::static_pointer_cast<const Scene>(s->result)->isLoaded();
    });
    for (const auto& s : loaded) {
        std::lock_guard<std::mutex> lock(s->mutex);
        out.push_back(*std::static_pointer_cast<const Scene>(s->result));
    }
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Unloading destroys the scene's root, so an object survives by no longer being under it. An
    // object without a parent is left as it is.
    if (object->transform()->parent()) object->transform()->SetParent(nullptr, true);
}

}  // namespace Engine

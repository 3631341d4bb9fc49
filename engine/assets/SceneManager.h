// Scenes: a scene is a prefab under scenes/ whose instance is one root in the world. Scenes load additively
// in the background and are instantiated on the main thread; unloading by handle destroys that root.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/Instantiate.h"

namespace Engine {

/// A loaded scene: its key and its root object in the world.
struct Scene {
    std::string key;          ///< "scenes/Game".
    std::string name;         ///< The root object's name.
    Handle<GameObject> root;  ///< Null once unloaded.
    /// Whether the scene's root is still in the world.
    bool isLoaded() const { return static_cast<bool>(root); }
};

/// The handle of a scene load; keep it to unload the scene later.
using SceneHandle = AsyncOperation<Scene>;

/// Loads and unloads scenes; every loaded scene lives in the one world.
class SceneManager {
public:
    /// Loads a scene next to those already loaded; the handle succeeds once its root is in the world.
    /// Needs a current world whose routines run (the frame loop).
    static SceneHandle LoadSceneAsync(const std::string& key, AssetDatabase& db = AssetDatabase::Global());
    /// Destroys the handle's scene; the returned handle succeeds at the end of the frame that removed it.
    /// The given handle is released.
    static AsyncOperation<bool> UnloadSceneAsync(SceneHandle& handle);
    /// Scenes whose roots are in the world, in load order.
    static std::vector<Scene> LoadedScenes();
    /// Keeps an object when its scene unloads: it moves to the world's top level, keeping its pose.
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace Engine

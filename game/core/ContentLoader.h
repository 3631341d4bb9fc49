// The project service that brings content in: the game scene once, then one level at a time with its
// environment, the arena lobby and the arena levels. Every operation is a routine started on the loader.
#pragma once

#include <string>

#include "engine/assets/SceneManager.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "game/core/EnvironmentData.h"
#include "game/core/GameState.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}
namespace DEV::Scripts::Gameplay::Level {
class LevelFacade;
}

namespace DEV::Scripts::Core {

class LevelManager;

/// How a scene load treats the scenes already loaded (loads are always additive underneath).
enum class LoadSceneMode { Single = 0, Additive = 1 };

/// Loads scenes, levels and environments around the loading overlay, with their events and log lines.
class ContentLoader : public Engine::Behaviour {
public:
    /// Tag of the scene object that becomes the parent of levels and environments.
    static inline const std::string ContentParentTag = "ContentParent";

    void Construct(LevelManager* levelManager, UI::LoadingCanvas* loadingCanvas,
                   Save::GameSaveManager* gameSaveManager);

    /// Loads the game scene, then the first level.
    void LoadGameScene();
    /// Loads the level the save record points at (the next one after a win, the same one after a failure).
    void LoadNextLevel();
    /// Puts every resettable listener back without reloading the level.
    void ResetLevel();
    /// Unloads the arena lobby scene.
    void UnloadArenaLobbyScene();
    /// Destroys the current level and environment instances, if any.
    void TryToUnloadCurrentLevel();

    Engine::Routine LoadGameSceneCoroutine();
    Engine::Routine LoadLevel(bool initialLoad, Korvel::LevelType levelType);
    Engine::Routine LoadArenaLobbySceneCoroutine();
    Engine::Routine LoadArenaLevel();
    Engine::Routine LoadSceneAsync(Engine::AssetKey scene, LoadSceneMode loadSceneMode);
    Engine::Routine UnloadSceneAsync(Engine::SceneHandle& asyncOperationHandle);
    Engine::Routine LoadEnvironment(Gameplay::Level::LevelFacade* levelFacade);
    Engine::Routine LoadEnvironment(const EnvironmentData* environmentData);
    Engine::Routine ResetLevelCoroutine();

    /// The level root now in the world, or null.
    Gameplay::Level::LevelFacade* LoadedLevel() const;
    /// The environment instance now in the world, or null.
    Engine::GameObject* LoadedEnvironment() const { return _loadedEnvironment.Get(); }
    /// Parent of every level and environment instance (null until the game scene has loaded).
    Engine::Transform* ContentParentTransform() const { return _contentParentTransform.Get(); }

    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Routine LoadEnvironmentInstance(const EnvironmentData* environment);

    LevelManager* _levelManager = nullptr;
    UI::LoadingCanvas* _loadingCanvas = nullptr;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Engine::AssetKey _gameScene;
    Engine::AssetKey _arenaLobbyScene;
    Engine::AssetKey _arenaConfig;
    Engine::SceneHandle _loadSceneOperationHandle;
    Engine::Handle<Gameplay::Level::LevelFacade> _loadedLevel;
    Engine::Handle<Engine::GameObject> _loadedEnvironment;
    Engine::Handle<Engine::Transform> _contentParentTransform;
};

}  // namespace DEV::Scripts::Core

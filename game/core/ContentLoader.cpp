// Content loading routines. Seconds in the log lines are 32-bit float differences of the game clock.
#include "game/core/ContentLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/EventManager.h"
#include "game/core/LevelManager.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/save/GameSaveManager.h"
#include "game/services/Analytic.h"
#include "game/services/ads/InGameAdsBridge.h"
#include "game/ui/loading/LoadingCanvas.h"

namespace DEV::Scripts::Core {

using Engine::AssetDatabase;
using Engine::AsyncStatus;
using Engine::Log;
using Engine::Prefab;
using Gameplay::Level::LevelFacade;
using Korvel::EventManager;
using Korvel::EventName;

namespace {
// Runs scene, level and environment changes as coroutines behind the loading canvas. The public
// calls start a routine and return at once; a level load then covers the screen, destroys the old
// content, awaits the new prefab, places it under the content parent, picks an environment and
// uncovers the screen. The routines share the handles to the current level, environment and
// additive scene, so the order of unloading, loading and storing matters. The game scene must come
// first, because the content parent is found in it.
float Since(double start) {
    // Both times are rounded to float before subtracting, so precision drops as the clock grows:
    // past 16384 seconds the steps are about 0.002 seconds.
    return static_cast<float>(Engine::Time::time()) - static_cast<float>(start);
}
// The last part of an asset key: "scenes/Game" is the scene "Game".
std::string NameOfKey(const std::string& key) {
    const size_t slash = key.find_last_of('/');
    // A key without a slash is returned whole.
    return slash == std::string::npos ? key : key.substr(slash + 1);
}
}  // namespace

// Must run before any level load: those routines use the level manager and the canvas without a
// null test, while the save manager may be null.
void ContentLoader::Construct(LevelManager* levelManager, UI::LoadingCanvas* loadingCanvas,
                              Save::GameSaveManager* gameSaveManager) {
    _levelManager = levelManager;
    _loadingCanvas = loadingCanvas;
    _gameSaveManager = gameSaveManager;
}

// Null before the first level, after an unload, and while a replacement is still loading.
LevelFacade* ContentLoader::LoadedLevel() const {
    return _loadedLevel.Get();
}

void ContentLoader::LoadGameScene() {
    StartRoutine(LoadGameSceneCoroutine());
}
void ContentLoader::LoadNextLevel() {
    // Passing false for initialLoad makes the routine raise Reset once the new level is in place.
    StartRoutine(LoadLevel(false, Korvel::LevelType::Base));
}
void ContentLoader::ResetLevel() {
    StartRoutine(ResetLevelCoroutine());
}

void ContentLoader::UnloadArenaLobbyScene() {
    StartRoutine(UnloadSceneAsync(_loadSceneOperationHandle));
}

// Level and environment are tested separately because either can be absent, for instance after a
// failed load. Resetting the handles at once makes LoadedLevel return null from here on.
void ContentLoader::TryToUnloadCurrentLevel() {
    if (LevelFacade* level = _loadedLevel.Get()) {
        Engine::Destroy(level->gameObject());
        _loadedLevel.Reset();
    }
    if (Engine::GameObject* env = _loadedEnvironment.Get()) {
        Engine::Destroy(env);
        _loadedEnvironment.Reset();
    }
}

Engine::Routine ContentLoader::LoadGameSceneCoroutine() {
    co_await LoadSceneAsync(_gameScene, LoadSceneMode::Single);
    // LoadSceneAsync also returns normally when the scene fails to load, so a failed load shows up
    // here as a missing tag too.
    if (Engine::GameObject* parent = Engine::World::Current()->FindWithTag(ContentParentTag))
        _contentParentTransform = parent->transform();
    else
        Log::Error("No object tagged \"{}\" in the game scene: levels cannot be placed", ContentParentTag);
    co_await LoadLevel(true, Korvel::LevelType::Base);
}

Engine::Routine ContentLoader::LoadSceneAsync(Engine::AssetKey scene, LoadSceneMode loadSceneMode) {
    const double start = Engine::Time::time();
    co_await Engine::WaitSeconds(_loadingCanvas ? _loadingCanvas->ShowDuration() : 0.0f);
    // Always additive underneath: the first scene (the SDK bootstrap) stays.
    Engine::SceneHandle handle = Engine::SceneManager::LoadSceneAsync(scene.key);
    // Stored before the wait, and only for additive loads, so a Single load never replaces the
    // handle that UnloadArenaLobbyScene and LoadArenaLevel later unload.
    if (loadSceneMode == LoadSceneMode::Additive) _loadSceneOperationHandle = handle;
    co_await handle;
    if (handle.Status() != AsyncStatus::Succeeded) {
        Log::Warning("Scene {} did not load: {}", scene.key, handle.error());
        co_return;
    }
    const float seconds = Since(start);
    Log::Info("{0} scene loaded in {1} sec.", NameOfKey(scene.key), seconds);
    // Loading time is reported only for the main scene and only while the saved OverallLevel is 0.
    if (loadSceneMode == LoadSceneMode::Single && _gameSaveManager &&
        _gameSaveManager->GameSaveData().OverallLevel == 0)
        Services::Analytic::LoadingTime(seconds);
}

// The parameter is a reference that the suspended coroutine keeps using, so the handle must
// outlive the routine; the callers here pass a member. The handle is not cleared afterwards.
Engine::Routine ContentLoader::UnloadSceneAsync(Engine::SceneHandle& asyncOperationHandle) {
    auto unload = Engine::SceneManager::UnloadSceneAsync(asyncOperationHandle);
    co_await unload;
}

Engine::Routine ContentLoader::LoadLevel(bool initialLoad, Korvel::LevelType levelType) {
    EventManager::Raise(EventName::LevelLoadingStart);
    _loadingCanvas->Show();
    // Waiting out the show animation hides the swap: the old level is destroyed only after it.
    co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());

    TryToUnloadCurrentLevel();
    const double start = Engine::Time::time();
    const Engine::AssetKey level = _levelManager->GetCurrentLevel(levelType);
    auto load = AssetDatabase::Global().LoadAsync<Prefab>(level.key);
    // Handed over before the wait, so the canvas has the load state while the load is still
    // running.
    _loadingCanvas->SetAsyncOperationHandle(load.state());
    co_await load;
    if (load.Status() == AsyncStatus::Succeeded) {
        const std::shared_ptr<const Prefab> prefab = load.Result();
        Engine::GameObject* instance = Engine::Instantiate(*prefab, _contentParentTransform.Get());
        if (instance) {
            Log::Info("Level [{0}] loaded in {1} sec.", instance->name(), Since(start));
            _loadedLevel = instance->GetComponent<LevelFacade>();
            if (!_loadedLevel) Log::Error("Level {} has no LevelFacade on its root", level.key);
            // The billboards of a new level are drawn through the scene's camera, so the in-game advert
            // service must follow it; absent bridge (no SDK scene) means no billboards to serve.
            if (auto* ads = DEV::Scripts::Services::InGameAdsBridge::instance();
                ads && levelType == Korvel::LevelType::Base)
                ads->ChangeMainCamera(Engine::Camera::main());
        }
    } else {
        Log::Error("Level {} could not be loaded: {}", level.key, load.error());
    }
    // After a failed load the level handle is still empty from the unload above, so this falls
    // back to the level manager's environment and the canvas is still hidden.
    co_await LoadEnvironment(_loadedLevel.Get());

    // The first load has no earlier run to reset. Otherwise Reset is raised after the new level is
    // instantiated and before the canvas starts hiding.
    if (!initialLoad) EventManager::Raise(EventName::Reset);
    _loadingCanvas->AsyncOperationHandleFinish();
    _loadingCanvas->Hide();
    co_await Engine::WaitSeconds(_loadingCanvas->HideDuration());
    EventManager::Raise(EventName::LevelLoadingCompleted);
}

Engine::Routine ContentLoader::LoadEnvironment(LevelFacade* levelFacade) {
    // A level's own environment wins; without a level or a custom environment, the level manager's
    // choice is used.
    const EnvironmentData* environment =
        levelFacade && levelFacade->CustomEnvironment() ? levelFacade->CustomEnvironment().Get() : nullptr;
    if (!environment) environment = _levelManager->GetEnvironmentData();
    co_await LoadEnvironmentInstance(environment);
}

Engine::Routine ContentLoader::LoadEnvironment(const EnvironmentData* environmentData) {
    co_await LoadEnvironmentInstance(environmentData ? environmentData : _levelManager->GetEnvironmentData());
}

Engine::Routine ContentLoader::LoadEnvironmentInstance(const EnvironmentData* environment) {
    // With no environment at all, whatever is loaded stays.
    if (!environment) co_return;
    if (Engine::GameObject* current = _loadedEnvironment.Get()) {
        if (current->name() == environment->name) co_return;  // the same scenery stays
        Engine::Destroy(current);
        _loadedEnvironment.Reset();
    }
    const double start = Engine::Time::time();
    auto load = AssetDatabase::Global().LoadAsync<Prefab>(environment->environmentPrefab.key);
    co_await load;
    if (load.Status() != AsyncStatus::Succeeded) co_return;  // a missing environment is skipped silently
    Engine::GameObject* instance = Engine::Instantiate(*load.Result(), _contentParentTransform.Get());
    if (!instance) co_return;
    // The instance carries the environment's name so the next load can tell it is already here.
    instance->SetName(environment->name);
    Log::Info("Environment [{0}] loaded in {1} sec.", instance->name(), Since(start));
    // An environment without a skybox leaves the previous one in place. The cast only drops const;
    // the material is shared, not copied.
    if (environment->_skyBox)
        Engine::RenderSettings::SetSkybox(
            std::const_pointer_cast<Engine::Material>(environment->_skyBox.shared()));
    _loadedEnvironment = instance;
}

Engine::Routine ContentLoader::LoadArenaLobbySceneCoroutine() {
    co_await LoadSceneAsync(_arenaLobbyScene, LoadSceneMode::Additive);
    co_await LoadEnvironment(_levelManager->ArenaEnvironment());
    TryToUnloadCurrentLevel();
}

Engine::Routine ContentLoader::LoadArenaLevel() {
    EventManager::Raise(EventName::LevelLoadingStart);
    _loadingCanvas->Show();
    co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());
    TryToUnloadCurrentLevel();
    const double start = Engine::Time::time();
    const Engine::AssetKey level = _levelManager->GetCurrentLevel(Korvel::LevelType::Arena);
    auto load = AssetDatabase::Global().LoadAsync<Prefab>(level.key);
    _loadingCanvas->SetAsyncOperationHandle(load.state());
    co_await load;
    if (load.Status() == AsyncStatus::Succeeded) {
        if (Engine::GameObject* instance =
                Engine::Instantiate(*load.Result(), _contentParentTransform.Get())) {
            Log::Info("Arena Level [{0}] loaded in {1} sec.", instance->name(), Since(start));
            _loadedLevel = instance->GetComponent<LevelFacade>();
        }
        // The lobby scene goes only once the arena prefab has loaded, so a failed load leaves it
        // in place.
        co_await UnloadSceneAsync(_loadSceneOperationHandle);
    }
    co_await LoadEnvironment(_loadedLevel.Get());
    _loadingCanvas->AsyncOperationHandleFinish();
    // Unlike LoadLevel, completion is raised before hiding starts, so listeners cannot assume that
    // the canvas is gone.
    EventManager::Raise(EventName::LevelLoadingCompleted);
    _loadingCanvas->Hide();
}

Engine::Routine ContentLoader::ResetLevelCoroutine() {
    _loadingCanvas->Show();
    co_await Engine::WaitSeconds(_loadingCanvas->ShowDuration());
    // Nothing is reloaded: the level instance stays, and restarting is left to the listeners of
    // Reset, which is raised while the canvas covers the screen.
    EventManager::Raise(EventName::Reset);
    _loadingCanvas->Hide();
    co_await Engine::WaitSeconds(_loadingCanvas->HideDuration());
}

void ContentLoader::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ContentLoader>("ContentLoader")
        .Field("_gameScene", &ContentLoader::_gameScene)
        .Field("_arenaLobbyScene", &ContentLoader::_arenaLobbyScene)
        .Field("_arenaConfig", &ContentLoader::_arenaConfig)
        .Construct(&ContentLoader::Construct);
}

}  // namespace DEV::Scripts::Core

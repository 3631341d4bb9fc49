// Start-up order: types, data root, systems (after the window and input the presentation added), the
// project scope, then the first scene, whose SDK bootstrap takes the game on from there.
#include "app/GameBoot.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/AppLifecycle.h"
#include "engine/services/PreferenceAutosave.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Localization.h"
#include "game/core/TypeRegistration.h"

namespace Jointblade {

namespace {
/// The language to show: the asked one, else the system's ("de_DE.UTF-8" is "de") when shipped, else English.
std::string ChooseLanguage(const std::string& asked) {
    // An asked language that is not shipped ends in English at once; the system's language is
    // consulted only when none was asked for.
    const auto shipped = Engine::Localization::Languages();
    auto has = [&](const std::string& code) {
        return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
    };
    if (!asked.empty()) {
        if (has(asked)) return asked;
        Engine::Log::Warning("No interface texts for language '{}'; showing English", asked);
        return "en";
    }
    // The variables stand in their usual order of precedence, and the first one that is set
    // decides. With LC_ALL=fr_FR and LANG=de_DE, a game without French shows English, not German.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        const std::string code = std::string(value).substr(0, 2);
        if (has(code)) return code;
        break;
    }
    return "en";
}

}  // namespace

// The frame loop is given raw pointers to these members, so they live in one heap block whose
// addresses stay put until the destructor has taken them out of the loop.
struct GameBoot::Systems {
    Engine::EventSystem events;
    Engine::PhysicsWorld physics;
    Engine::TweenSystem tweens;
    Engine::CanvasSystem canvases;
    Engine::PreferenceAutosave preferences;
    Engine::Handle<Engine::GameObject> projectContext;
    Engine::SceneHandle firstScene;
    int pauseListener = 0;
};

GameBoot::GameBoot(Engine::FrameLoop& loop, const GameBootDef& def)
    : _loop(loop), _def(def), _systems(std::make_unique<Systems>()) {
    DEV::Scripts::RegisterGameTypes();
    // An empty dataRoot falls back to the folder fixed at build time. The interface texts are read
    // from the same root, and before ChooseLanguage runs, because it picks from the languages the
    // localization reports.
    const std::string root = _def.dataRoot.empty() ? std::string(JB_DATA_DIR) : _def.dataRoot;
    Engine::AssetDatabase::Global().SetRoot(root);
    Engine::Localization::LoadDirectory(root + "/locale");
    Engine::Localization::SetLanguage(ChooseLanguage(_def.language));
    if (_def.synchronousLoads) Engine::AssetDatabase::Global().SetSynchronous(true);
    _loop.AddSystem(&_systems->events);
    _loop.AddSystem(&_systems->physics);
    _loop.AddSystem(&_systems->tweens);
    _loop.AddSystem(&_systems->canvases);
    _loop.AddSystem(&_systems->preferences);
    // A phone may kill a paused app without warning: preferences go to disk whenever the game is paused.
    _systems->pauseListener = Engine::AppLifecycle::AddPauseListener([](bool paused) {
        if (paused) Engine::PlayerPrefs::Save();
    });
}

// The project scope is destroyed while the systems are still in the loop; they then leave in the
// reverse order of their adding. The handle yields null when Start never built a scope, and that
// step is skipped.
GameBoot::~GameBoot() {
    Engine::AppLifecycle::RemovePauseListener(_systems->pauseListener);
    Engine::PlayerPrefs::Save();
    if (auto* ctx = _systems->projectContext.Get()) Engine::DestroyImmediate(ctx);
    _loop.RemoveSystem(&_systems->preferences);
    _loop.RemoveSystem(&_systems->canvases);
    _loop.RemoveSystem(&_systems->tweens);
    _loop.RemoveSystem(&_systems->physics);
    _loop.RemoveSystem(&_systems->events);
    // The asset database is global and outlives this boot, so the switch is put back for whatever
    // runs next in the process.
    if (_def.synchronousLoads) Engine::AssetDatabase::Global().SetSynchronous(false);
}

Engine::GameObject* GameBoot::projectContext() const {
    return _systems->projectContext.Get();
}

// True means the first scene's load has been started, not that it has finished. When the scope
// cannot be built, no scene is requested.
bool GameBoot::Start() {
    std::string error;
    auto context = Engine::AssetDatabase::Global().Load<Engine::Prefab>(_def.projectContext, error);
    if (!context) {
        Engine::Log::Error("The project scope could not be built: {}", error);
        return false;
    }
    Engine::GameObject* root = Engine::Instantiate(*context);
    if (!root) return false;
    // The scope has to outlive scene changes, so it is marked before the first scene is requested:
    // with synchronous loads, that load can end in the very frame it starts.
    Engine::SceneManager::DontDestroyOnLoad(root);
    _systems->projectContext = root;
    _systems->firstScene = Engine::SceneManager::LoadSceneAsync(_def.firstScene);
    return true;
}

}  // namespace Jointblade

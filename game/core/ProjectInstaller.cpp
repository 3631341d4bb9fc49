// The project scope's binding table.
#include "game/core/ProjectInstaller.h"

#include "engine/assets/SceneManager.h"

namespace DEV::Scripts::Common::Infrastructure {

using Engine::BindingKind;

// Describes the project's services as a table and hands it to the base class's InstallTable, which
// reports success and fills the error text. The prefabs and the one existing object come from the
// fields registered at the end. The names here and the table in InstallBindings are separate lists
// in the same order, so a change to one must be made in the other.
const std::vector<std::string>& ProjectInstaller::BindingOrder() {
    static const std::vector<std::string> order = {"LevelManager",  "GameSaveManager", "SettingsSaveManager",
                                                   "ContentLoader", "LoadingCanvas",   "ShopService"};
    return order;
}

bool ProjectInstaller::InstallBindings(Engine::GameObject* instanceRoot, const Engine::ServiceContainer*,
                                       const Engine::TypeRegistry& registry,
                                       std::vector<Engine::Component*>& extraComponents, std::string& error) {
    // The project scope outlives every scene, and so does the tree that holds it.
    Engine::SceneManager::DontDestroyOnLoad(instanceRoot);
    // Each row carries either a template or an existing object and leaves the other null.
    // ContentLoader is the one row that passes an object, so its field must point to a live one
    // rather than a prefab.
    const std::vector<Engine::ServiceBinding> bindings = {
        {"LevelManager", BindingKind::NewFromTemplate, levelManager.shared(), nullptr},
        {"GameSaveManager", BindingKind::NewFromTemplate, gameSaveManager.shared(), nullptr},
        {"SettingsSaveManager", BindingKind::NewFromTemplate, settingsSaveManager.shared(), nullptr},
        {"ContentLoader", BindingKind::Existing, nullptr, contentLoader},
        {"LoadingCanvas", BindingKind::NewFromTemplate, loadingCanvas.shared(), nullptr},
        {"ShopService", BindingKind::NewFromTemplate, shopService.shared(), nullptr},
    };
    // The site tells the builder which tree it works in and which registry to use; it holds a
    // pointer to the caller's registry, not a copy.
    Engine::ScopeBuildSite site;
    site.sceneRoot = instanceRoot;
    site.registry = &registry;
    return InstallTable("project scope", nullptr, bindings, site, extraComponents, error);
}

void ProjectInstaller::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<ProjectInstaller>("ProjectInstaller")
        .Field("gameSaveManager", &ProjectInstaller::gameSaveManager)
        .Field("settingsSaveManager", &ProjectInstaller::settingsSaveManager)
        .Field("levelManager", &ProjectInstaller::levelManager)
        .Field("contentLoader", &ProjectInstaller::contentLoader)
        .Field("loadingCanvas", &ProjectInstaller::loadingCanvas)
        .Field("shopService", &ProjectInstaller::shopService);
}

}  // namespace DEV::Scripts::Common::Infrastructure

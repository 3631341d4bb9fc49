// The game-scene scope's binding table.
#include "game/core/GameSceneInstaller.h"

namespace DEV::Scripts::Common::Infrastructure {

using Engine::BindingKind;

// Turns a fixed list of type names into bindings and hands them to InstallTable with the site they
// are built on. Six of the seven are found in the scene; only GameStateManager is made from a
// template. The bindings follow the list one for one, so a name's place in it decides its place in
// the table.
const std::vector<std::string>& GameSceneInstaller::BindingOrder() {
    static const std::vector<std::string> order = {
        "UIFacade",           "CameraController", "GameStateManager", "InterstitialShower",
        "AudioSourceManager", "CurrencyAnimator", "MetaManager"};
    return order;
}

bool GameSceneInstaller::InstallBindings(Engine::GameObject* instanceRoot,
                                         const Engine::ServiceContainer* parent,
                                         const Engine::TypeRegistry& registry,
                                         std::vector<Engine::Component*>& extraComponents,
                                         std::string& error) {
    std::vector<Engine::ServiceBinding> bindings;
    for (const std::string& type : BindingOrder()) {
        // Names are matched as text, so a different spelling in BindingOrder would send this
        // service down the found-in-scene branch and leave the template unused.
        if (type == "GameStateManager")
            bindings.push_back({type, BindingKind::NewFromTemplate, gameStateManager.shared(), nullptr});
        else
            bindings.push_back({type, BindingKind::FoundInScene, nullptr, nullptr});
    }
    Engine::ScopeBuildSite site;
    site.sceneRoot = instanceRoot;
    site.registry = &registry;
    // The game state's instance belongs to the scene and goes when it unloads.
    site.templateParent = gameObject()->transform();
    return InstallTable("game-scene scope", parent, bindings, site, extraComponents, error);
}

void GameSceneInstaller::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<GameSceneInstaller>("GameSceneInstaller")
        .Field("gameStateManager", &GameSceneInstaller::gameStateManager);
}

}  // namespace DEV::Scripts::Common::Infrastructure

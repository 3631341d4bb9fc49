// The installer of the game-scene scope: built while the game scene loads, alive as long as that scene.
// Binds, in this order, UIFacade, CameraController (found in the scene), GameStateManager (a new instance of
// its template), InterstitialShower, AudioSourceManager, CurrencyAnimator and MetaManager (found in the
// scene). Asks the project scope for what it lacks; everything instantiated while it lives is served from it.
#pragma once

#include "engine/assets/ScopeBuilder.h"

namespace DEV::Scripts::Common::Infrastructure {

/// Builds the game-scene scope when the game scene is instantiated.
class GameSceneInstaller : public Engine::TableScopeInstaller {
public:
    /// The service type names in binding order.
    static const std::vector<std::string>& BindingOrder();
    bool InstallBindings(Engine::GameObject* instanceRoot, const Engine::ServiceContainer* parent,
                         const Engine::TypeRegistry& registry,
                         std::vector<Engine::Component*>& extraComponents, std::string& error) override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::AssetRef<Engine::Prefab> gameStateManager;
};

}  // namespace DEV::Scripts::Common::Infrastructure

// The installer of the project scope: built once when the application starts, kept for the whole run. Binds,
// in this order, LevelManager, GameSaveManager, SettingsSaveManager, ContentLoader (the existing object),
// LoadingCanvas and ShopService; each is one instance, made eagerly.
#pragma once

#include "engine/assets/ScopeBuilder.h"

namespace DEV::Scripts::Common::Infrastructure {

/// Builds the project scope when the object holding it is instantiated.
class ProjectInstaller : public Engine::TableScopeInstaller {
public:
    /// The service type names in binding order.
    static const std::vector<std::string>& BindingOrder();
    bool InstallBindings(Engine::GameObject* instanceRoot, const Engine::ServiceContainer* parent,
                         const Engine::TypeRegistry& registry,
                         std::vector<Engine::Component*>& extraComponents, std::string& error) override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::AssetRef<Engine::Prefab> gameSaveManager;
    Engine::AssetRef<Engine::Prefab> settingsSaveManager;
    Engine::AssetRef<Engine::Prefab> levelManager;
    Engine::GameObject* contentLoader = nullptr;
    Engine::AssetRef<Engine::Prefab> loadingCanvas;
    Engine::AssetRef<Engine::Prefab> shopService;
};

}  // namespace DEV::Scripts::Common::Infrastructure

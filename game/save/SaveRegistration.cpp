// The save services are plain objects: the catalogue and the building configuration are read from the game's
// data when the service is made, so the scope's templates need no fields.
#include "game/save/SaveRegistration.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/save/CatalogLoader.h"
#include "game/save/GameSaveManager.h"
#include "game/save/MetaConfig.h"
#include "game/save/SettingsSaveManager.h"
#include "game/save/ShopService.h"

namespace DEV::Scripts::Save {

namespace {
std::string DataFile(const char* relative) {
    std::string root = Engine::AssetDatabase::Global().root();
    if (!root.empty() && root.back() != '/') root += '/';
    return root + relative;
}
}  // namespace

void RegisterSaveTypes(Engine::TypeRegistry& registry) {
    registry.Service<ShopService>("ShopService").Factory([] {
        auto shop = std::make_shared<ShopService>();
        std::string error;
        if (!CatalogLoader::LoadShopCatalog(DataFile(CatalogLoader::kShopCatalogFile), *shop, &error))
            Engine::Log::Error("The item catalogue could not be read: {}", error);
        return shop;
    });
    registry.Service<GameSaveManager>("GameSaveManager")
        .Factory([] {
            auto config = std::make_shared<MetaConfig>();
            std::string error;
            if (!CatalogLoader::LoadMetaConfig(DataFile(CatalogLoader::kMetaConfigFile), *config, &error))
                Engine::Log::Error("The building configuration could not be read: {}", error);
            return std::make_shared<GameSaveManager>(config);
        })
        .Construct(&GameSaveManager::Construct);
    registry.Service<SettingsSaveManager>("SettingsSaveManager");
}

}  // namespace DEV::Scripts::Save

// Registration of the persistence services for the project scope.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Save {

/// Registers GameSaveManager, SettingsSaveManager and ShopService as service objects.
void RegisterSaveTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::Save

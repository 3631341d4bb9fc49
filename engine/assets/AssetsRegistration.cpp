// The engine/assets module's registration function.
#include "engine/assets/AssetsRegistration.h"

#include "engine/assets/ObjectPool.h"

namespace Engine {

void RegisterAssetTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    ObjectPool::RegisterType(registry);
}

}  // namespace Engine

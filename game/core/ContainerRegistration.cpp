// The service-wiring pieces' registration function.
#include "game/core/ContainerRegistration.h"

#include "engine/assets/AssetsRegistration.h"
#include "game/core/CoroutineRunner.h"
#include "game/core/GameSceneInstaller.h"
#include "game/core/ProjectInstaller.h"

namespace DEV::Scripts::Common::Infrastructure {

// Passes one registry to the engine's asset registration, then to the RegisterType of the
// coroutine runner and of each installer, so these types all land in the same registry.
void RegisterContainerTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterAssetTypes(registry);
    CoroutineRunner::RegisterType(registry);
    ProjectInstaller::RegisterType(registry);
    GameSceneInstaller::RegisterType(registry);
}

}  // namespace DEV::Scripts::Common::Infrastructure

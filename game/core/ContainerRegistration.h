// Registration of the service-wiring pieces: the two installers and the shared routine host.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Common::Infrastructure {

/// Registers ProjectInstaller, GameSceneInstaller and CoroutineRunner (and the engine's asset types).
void RegisterContainerTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

}  // namespace DEV::Scripts::Common::Infrastructure

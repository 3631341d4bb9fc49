// Environment root registration.
#include "game/gameplay/level/EnviromentFacade.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

namespace DEV::Scripts::Gameplay::Level {

// Registers the environment root component and exposes its main light as a data field, so an
// environment asset can assign it.
void EnviromentFacade::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnviromentFacade>("EnviromentFacade")
        .Field("_baseDirectionalLight", &EnviromentFacade::_baseDirectionalLight);
}

}  // namespace DEV::Scripts::Gameplay::Level

// Every module's registration function, in dependency order.
#include "game/core/TypeRegistration.h"

#include "game/core/ContainerRegistration.h"

namespace DEV::Scripts {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    Common::Infrastructure::RegisterContainerTypes(registry);
}

}  // namespace DEV::Scripts

// Every module's registration function, in dependency order.
#include "game/core/TypeRegistration.h"

#include "engine/audio/AudioRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UiRegistration.h"
#include "game/core/ContainerRegistration.h"

namespace DEV::Scripts {

void RegisterGameTypes(Engine::TypeRegistry& registry) {
    Common::Infrastructure::RegisterContainerTypes(registry);
    Engine::RegisterPhysicsTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterAudioTypes(registry);
    Engine::RegisterUiTypes(registry);
}

}  // namespace DEV::Scripts

// Level-object registrations, one call per type.
#include "game/gameplay/level/LevelRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/level/Timer.h"

namespace DEV::Scripts::Gameplay::Level {

void RegisterLevelTypes(Engine::TypeRegistry& registry) {
    LevelFacade::RegisterType(registry);
    Timer::RegisterType(registry);
    CollectedBlock::RegisterType(registry);
    CollectedBlocksController::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Level

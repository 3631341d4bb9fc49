// Level root bookkeeping.
#include "game/gameplay/level/LevelFacade.h"

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Level {

namespace {
Engine::Handle<LevelFacade> gInstance;
}

LevelFacade* LevelFacade::Instance() {
    return gInstance.Get();
}

void LevelFacade::Awake() {
    gInstance = this;
}

void LevelFacade::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelFacade>("LevelFacade")
        .Field("_levelType", &LevelFacade::_levelType)
        .Field("_customEnvironment", &LevelFacade::_customEnvironment);
}

}  // namespace DEV::Scripts::Gameplay::Level

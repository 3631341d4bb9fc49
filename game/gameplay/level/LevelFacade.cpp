// Level root bookkeeping.
#include "game/gameplay/level/LevelFacade.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/PlayerMovementController.h"

namespace DEV::Scripts::Gameplay::Level {

namespace {
// Holds the level root whose Awake ran last, through a handle that Instance resolves on each call,
// so a newer root takes the older one's place and a destroyed one reads as null.
Engine::Handle<LevelFacade> gInstance;
}

LevelFacade* LevelFacade::Instance() {
    return gInstance.Get();
}

// The handle is resolved at each call, so a caller should test the result each time rather than
// keep the pointer.
Characters::Player::PlayerMovementController* LevelFacade::PlayerMovementController() const {
    return _playerMovementController.Get();
}

void LevelFacade::Awake() {
    gInstance = this;
}

void LevelFacade::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<LevelFacade>("LevelFacade")
        .Field("_levelType", &LevelFacade::_levelType)
        .Field("_customEnvironment", &LevelFacade::_customEnvironment)
        .Field("_adsPlacementParent", &LevelFacade::_adsPlacementParent)
        .Field("_playerMovementController", &LevelFacade::_playerMovementController);
}

}  // namespace DEV::Scripts::Gameplay::Level

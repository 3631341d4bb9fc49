// Level-object registrations, one call per type.
#include "game/gameplay/level/LevelRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/level/CollectedBlock.h"
#include "game/gameplay/level/CollectedBlocksController.h"
#include "game/gameplay/level/CollectedObject.h"
#include "game/gameplay/level/DestructibleObject.h"
#include "game/gameplay/level/EnviromentFacade.h"
#include "game/gameplay/level/LevelCompleteController.h"
#include "game/gameplay/level/LevelFacade.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/PickupIdleMotion.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/level/Timer.h"
#include "game/save/SaveEnums.h"

namespace DEV::Scripts::Gameplay::Level {

// Describes the level folder's types to the registry in one pass: two save enums first, then the
// components, each through its own static RegisterType. The function keeps no state and only
// forwards the registry it is given, so a component's fields are changed in its own RegisterType,
// while this list decides which of them are registered here.
void RegisterLevelTypes(Engine::TypeRegistry& registry) {
    // Pickups and try-on units name these in data; the save stores them by number.
    using Save::CurrencyType;
    // The quoted names are what data spells, so they must keep matching existing data even if an
    // enumerator is renamed.
    registry.Enum<CurrencyType>(
        "CurrencyType",
        {{"Soft", CurrencyType::Soft}, {"Hard", CurrencyType::Hard}, {"IAP", CurrencyType::IAP}});
    using Save::SkinType;
    // SkinForTestUnit registers a field of this type, so these two names are the values its
    // _skinType can take in data.
    registry.Enum<SkinType>("SkinType", {{"Weapon", SkinType::Weapon}, {"Skin", SkinType::Skin}});
    LevelFacade::RegisterType(registry);
    EnviromentFacade::RegisterType(registry);
    LevelCompleteController::RegisterType(registry);
    Timer::RegisterType(registry);
    SkinForTestUnit::RegisterType(registry);
    SkinForTestParent::RegisterType(registry);
    CollectedBlock::RegisterType(registry);
    CollectedBlocksController::RegisterType(registry);
    CollectedObject::RegisterType(registry);
    Coin::RegisterType(registry);
    Gem::RegisterType(registry);
    Key::RegisterType(registry);
    DestructibleObject::RegisterType(registry);
    Box::RegisterType(registry);
    Chest::RegisterType(registry);
    MedKit::RegisterType(registry);
    PickupIdleMotion::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Level

// Hazards in data: boxes, barrels, lava and saws. The saw's blade turns with the shared Rotate prop script,
// registered here because the saw prefab is the first data to name it (a repeated registration is ignored).
#include "game/gameplay/level/HazardRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/level/DestBox.h"
#include "game/gameplay/level/ExplosiveBarrel.h"
#include "game/gameplay/level/Lava.h"
#include "game/gameplay/level/Saw.h"
#include "game/util/Rotate.h"

namespace DEV::Scripts::Gameplay::Level {

void RegisterHazardTypes(Engine::TypeRegistry& registry) {
    registry.Component<Utils::Rotate>("Rotate")
        .Field("speed", &Utils::Rotate::speed)
        .Field("eulerAngles", &Utils::Rotate::eulerAngles);
    DestBox::RegisterType(registry);
    ExplosiveBarrel::RegisterType(registry);
    Lava::RegisterType(registry);
    Saw::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Level

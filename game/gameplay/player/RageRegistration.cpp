// Rage mode's types (the fighter's rage look registers with the fighter, whose prefab carries it). The
// tutorial overlay is registered here because the rage button is its first user.
#include "game/gameplay/player/RageRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/RageModeController.h"
#include "game/ui/gameplay/RageModeButton.h"
#include "game/ui/gameplay/RageModeButtonAnimation.h"
#include "game/ui/screens/TutorialCanvas.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

void RegisterRageTypes(Engine::TypeRegistry& registry) {
    UI::TutorialCanvas::RegisterType(registry);
    UI::RageModeButtonAnimation::RegisterType(registry);
    UI::RageModeButton::RegisterType(registry);
    RageModeController::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

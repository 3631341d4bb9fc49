// FloatingJoystick, which lives in this folder too, keeps its one registration with the screens: the facade
// and every screen test register it there.
#include "game/ui/gameplay/GameplayUiRegistration.h"

#include "game/ui/gameplay/ComboText.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/ShowAnimation.h"
#include "game/ui/gameplay/SlowMoText.h"
#include "game/ui/gameplay/TextShadow.h"
#include "game/ui/gameplay/Vignette.h"

namespace DEV::Scripts::UI {

void RegisterGameplayUiTypes(Engine::TypeRegistry& registry) {
    ShowAnimation::RegisterType(registry);
    TextShadow::RegisterType(registry);
    ComboText::RegisterType(registry);
    SlowMoText::RegisterType(registry);
    Vignette::RegisterType(registry);
    GameplayScreen::RegisterType(registry);
}

}  // namespace DEV::Scripts::UI

// The gameplay HUD's registration function.
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Registers GameplayScreen, ComboText, SlowMoText, Vignette, ShowAnimation and TextShadow (after the screen
/// framework).
void RegisterGameplayUiTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::UI

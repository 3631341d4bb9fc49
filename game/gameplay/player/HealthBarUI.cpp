// A missing slider leaves the bar silent rather than failing the hit that updates it.
#include "game/gameplay/player/HealthBarUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

void HealthBarUI::SetMaxHealth(float health) {
    if (!slider) return;
    slider->SetMaxValue(health);
    slider->SetValue(health);
}

void HealthBarUI::SetHealth(float health) {
    if (slider) slider->SetValue(health);
}

void HealthBarUI::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<HealthBarUI>("HealthBarUI").Field("slider", &HealthBarUI::slider);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

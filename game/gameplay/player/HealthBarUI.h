// The fighter's world-space health bar: a slider whose maximum is the maximum health.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Slider;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Shows health on a slider.
class HealthBarUI : public Engine::Behaviour {
public:
    /// The bar.
    Engine::Slider* slider = nullptr;

    /// Maximum and value both become health.
    void SetMaxHealth(float health);
    /// Value becomes health (the slider keeps it within its range).
    void SetHealth(float health);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

// The radial countdown shown over barrels and bombers: it drains, turns red in its last third and hides
// itself at zero.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Image;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// A world-space countdown display.
class Timer : public Engine::Behaviour {
public:
    /// Shows the display and drains its fill over time seconds (game time), turning it red from a third
    /// left; hides it at zero. Run by the owner of the countdown on its own component.
    Engine::Routine SetTimeAndStart(float time);
    /// Shows the display.
    void Show();
    /// Hides the display.
    void Hide();

    /// The display's root.
    Engine::GameObject* Content() const { return _content; }
    /// The radially filled image.
    Engine::Image* Fill() const { return _fill; }

    /// The display starts hidden.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::GameObject* _content = nullptr;
    Engine::Image* _fill = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Level

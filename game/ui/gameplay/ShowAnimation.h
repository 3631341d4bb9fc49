// Replays an authored show animation every time its object is shown, so a widget that hides and re-shows
// its content (the combo counter on each kill) pops in again.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Calls its listeners (typically UIScale.Play, UIFade.Play) whenever its object becomes active.
class ShowAnimation : public Engine::Behaviour {
public:
    /// Plays the listeners.
    void OnEnable() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::EventList _onShow;
};

}  // namespace DEV::Scripts::UI

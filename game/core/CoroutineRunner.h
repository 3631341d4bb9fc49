// The shared routine host for code that has no component of its own to run routines on (the arena lobby
// launch, pick-up effects). The first one created stays for the whole run; later ones remove themselves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Common::Infrastructure {

/// Host of routines started by code outside any owning component.
class CoroutineRunner : public Engine::Behaviour {
public:
    /// The shared host; empty until the first runner wakes, and again once it is destroyed.
    static Engine::Handle<CoroutineRunner> Instance;

    /// Becomes Instance (and survives scene unloads) or, when another already is, destroys its own object.
    void Awake() override;

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Common::Infrastructure

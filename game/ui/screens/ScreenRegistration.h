// Registration of the interface's game-scene types: the screen facade, the loading overlays, the joystick,
// the screens and the services they bind (interstitial pacing, currency fly-in, meta base bookkeeping).
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Registers every screen-side type for data.
void RegisterScreenTypes(Engine::TypeRegistry& registry);

}  // namespace DEV::Scripts::UI

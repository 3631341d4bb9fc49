// The one start-up call that registers every data-nameable type of the engine modules and the game. Static
// initialisers in static libraries are dropped by the linker, so each module has an explicit function and
// this calls them all.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts {

/// Registers every module's types; call once at start-up before any data is loaded (safe to repeat).
void RegisterGameTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

}  // namespace DEV::Scripts

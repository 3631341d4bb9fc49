// Registration of the screen framework's widgets for data (screens, fades, scales, popups, offsets).
#pragma once

#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::UI {

/// Registers the interface toolkit and the framework widgets with their bindable methods.
void RegisterFrameworkTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Global());

}  // namespace DEV::Scripts::UI

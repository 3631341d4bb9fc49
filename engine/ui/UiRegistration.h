// Registration of the interface types for data: canvases, rectangles, graphics, widgets, layout, the
// joystick control and localised labels, with their enumerations.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Registers engine/ui's types (and the easing names tweens author). Safe to call more than once.
void RegisterUiTypes(TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine

// Registration of the rendering types data can name: cameras, lights, mesh renderers, particle systems,
// virtual cameras, and materials as data records.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Registers the rendering components, Material and the rendering enumerations. Safe to repeat.
void RegisterRenderTypes(TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine

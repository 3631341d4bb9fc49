// Registration of engine/core's and engine/assets' data types (call once at start-up, before any load).
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Registers GameObject methods, Transform and ObjectPool. Safe to call more than once.
void RegisterAssetTypes(TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine

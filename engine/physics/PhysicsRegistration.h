// Registration of the physics types data can name: bodies, colliders and their settings.
#pragma once

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Registers Rigidbody, the colliders, PhysicsMaterial and the physics enumerations. Safe to repeat.
void RegisterPhysicsTypes(TypeRegistry& registry = TypeRegistry::Global());

}  // namespace Engine

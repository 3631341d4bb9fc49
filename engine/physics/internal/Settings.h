// Private to engine/physics: the global physics settings behind Physics (layer matrix, ignored pairs).
#pragma once

#include "engine/core/Object.h"

namespace Engine::PhysicsDetail {

/// Whether colliders of the two layers (each 0..31) collide under the layer matrix.
bool LayerBitsCollide(int layer1, int layer2);
/// Whether the two colliders were told to ignore each other.
bool PairIgnored(ObjectId a, ObjectId b);
/// Drops every ignored pair involving a collider that is going away.
void ForgetCollider(ObjectId id);

}  // namespace Engine::PhysicsDetail

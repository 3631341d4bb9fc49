// Private to engine/physics: the global physics settings behind Physics (layer matrix, ignored pairs).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::PhysicsDetail {

/// Whether colliders of the two layers (each 0..31) collide under the layer matrix.
bool LayerBitsCollide(int layer1, int layer2);
/// Whether the two colliders were told to ignore each other.
bool PairIgnored(ObjectId a, ObjectId b);
/// Bumped whenever the set of ignored pairs changes (read on every new broadphase pair, so kept inline).
extern uint64_t gIgnoreVersion;
inline uint64_t IgnoreVersion() {
    return gIgnoreVersion;
}
/// The keys of every collider the given one ignores, sorted.
void IgnoredPartners(ObjectId id, std::vector<uint64_t>& out);
/// The key a collider has in those lists.
uint64_t IgnoreKey(ObjectId id);
/// Drops every ignored pair involving a collider that is going away.
void ForgetCollider(ObjectId id);

}  // namespace Engine::PhysicsDetail

// Writing a world pose that a camera component computes every frame. The write is skipped while the
// transform still holds exactly what the last write left there and the pose is the same bit for bit: the
// write would change nothing, but it would mark the transform and its children changed, and everything
// keyed on the transform's version (camera matrices, world-space canvases) would be remade for nothing.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Transform;

/// Remembers its last write to a transform.
class PoseWriter {
public:
    /// Gives the transform this world position and rotation, unless it already holds them from the last call.
    void Write(Transform& transform, const Vector3& position, const Quaternion& rotation);

private:
    ObjectId _transform;
    uint64_t _version = 0;
    Vector3 _position;
    Quaternion _rotation;
};

}  // namespace Engine

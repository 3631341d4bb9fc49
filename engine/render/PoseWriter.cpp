// The skip test compares bits rather than values, so -0 and 0 (which a parent's inverse could tell apart) or
// NaN always write.
#include "engine/render/PoseWriter.h"

#include <cstring>

#include "engine/core/Transform.h"

namespace Engine {

namespace {
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void PoseWriter::Write(Transform& transform, const Vector3& position, const Quaternion& rotation) {
    if (_transform == transform.Id() && _version == transform.version() && SameBits(_position, position) &&
        SameBits(_rotation, rotation))
        return;
    transform.SetPositionAndRotation(position, rotation);
    _transform = transform.Id();
    _version = transform.version();
    _position = position;
    _rotation = rotation;
}

}  // namespace Engine

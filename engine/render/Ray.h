// A half-line in world space: what a screen point looks through.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A ray from an origin along a unit direction, in metres.
struct Ray {
    Vector3 origin;     ///< Start point in world space.
    Vector3 direction;  ///< Unit direction.
    constexpr Ray() = default;
    /// Builds a ray; the direction is normalised.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}
    /// The point at a distance along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine

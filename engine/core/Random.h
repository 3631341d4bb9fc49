// The seedable random source every random draw of the game uses (PCG32, the same numbers on every platform).
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// Process-wide random numbers. Seeded with --seed; integer ranges exclude the maximum, float ranges include
/// it.
class Random {
public:
    /// Restarts the sequence from a seed.
    static void InitState(uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float value();
    /// A point inside the unit sphere.
    static Vector3 insideUnitSphere();
    /// A point on the unit sphere.
    static Vector3 onUnitSphere();
    /// A point inside the unit circle.
    static Vector2 insideUnitCircle();
    /// The next raw 32-bit draw.
    static uint32_t NextUInt();
};

}  // namespace Engine

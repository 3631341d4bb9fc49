// PCG32 (O'Neill): small state, good statistics, and no dependence on the standard library's distributions.
#include "engine/core/Random.h"

namespace Engine {

namespace {
// Draws all come from one process-wide generator state, so the order of calls decides which
// numbers each caller gets. NextUInt is the only step that advances it; the integer and float
// ranges scale its result. The sphere and circle functions keep drawing points until one fits, so
// they use up a varying number of draws.
struct Pcg {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;
};
Pcg& G() {
    static Pcg pcg;
    return pcg;
}
}  // namespace

uint32_t Random::NextUInt() {
    Pcg& g = G();
    const uint64_t old = g.state;
    g.state = old * 6364136223846793005ULL + g.inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rot is 0; shifting a 32-bit value by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void Random::InitState(uint64_t seed) {
    Pcg& g = G();
    g.state = 0;
    // The low bit keeps the increment odd, which the generator needs for its full period.
    g.inc = (seed << 1u) | 1u;
    NextUInt();
    g.state += seed;
    NextUInt();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of two ints can overflow an int. For Range(1, 7) the span is
    // 6, and a draw of 2147483648 gives 3, so the result is 4.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the draw unbiased enough for games and never reaches the maximum.
    const uint64_t r = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r));
}

float Random::value() {
    return static_cast<float>(NextUInt() / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        if (p.sqrMagnitude() > 1e-4f) return p.normalized();
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace Engine

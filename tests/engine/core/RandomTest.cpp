// The seedable random source: repeatable sequences and the range conventions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using namespace Engine;

// Seeds the shared generator twice with 42 and expects the same five draws, then samples integer
// and float ranges to check their bounds.
TEST(RandomTest, SameSeedSameSequenceAndRangeConventions) {
    Random::InitState(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 5; ++i)
        a.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Random::NextUInt(), a[static_cast<size_t>(i)]);

    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "integer ranges exclude the maximum";
        sawMin |= v == 0;
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // With no room between the bounds, whether equal or reversed, the first argument comes back,
    // so 7, 3 gives 7.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(7, 3), 7);
}

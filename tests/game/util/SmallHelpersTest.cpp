// Layer masks, the calendar-seconds clock and the animator parameter ids.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>

#include "game/util/AnimIds.h"
#include "game/util/DateTimeExtensions.h"
#include "game/util/Extensions.h"

namespace {

using namespace DEV::Scripts::Utils;

// One layer mask and the index of its highest set bit.
struct LayerCase {
    int mask;
    int layer;
};

class ToLayer : public ::testing::TestWithParam<LayerCase> {};

// The mask is streamed into the failure message because the table rows have no names of their own.
TEST_P(ToLayer, HighestSetBit) {
    EXPECT_EQ(Extensions::ToLayer(GetParam().mask), GetParam().layer) << GetParam().mask;
}

// Lower bits lose to the highest one: 257 is 256 + 1 and still gives 8. An empty mask gives 31,
// the same answer as a mask with the sign bit set, so callers cannot tell 0 from -1 by the result.
INSTANTIATE_TEST_SUITE_P(Cases, ToLayer,
                         ::testing::Values(LayerCase{1, 0}, LayerCase{2, 1}, LayerCase{3, 1},
                                           LayerCase{256, 8}, LayerCase{257, 8}, LayerCase{1 << 30, 30},
                                           LayerCase{INT_MAX, 30}, LayerCase{0, 31}, LayerCase{-1, 31},
                                           LayerCase{INT_MIN, 31}));

// Expected values are whole days times 86400 plus the time of day. For 1 March of year 1 that is
// 31 + 28 = 59 days, or 5097600 seconds.
TEST(TotalSeconds, CountsFromTheFirstDayOfYearOne) {
    using namespace std::chrono;
    struct Case {
        sys_seconds at;
        double seconds;
    };
    const Case cases[] = {
        {sys_days{year{1} / January / 1}, 0.0},
        {sys_days{year{1} / March / 1}, 5097600.0},
        {sys_days{year{1970} / January / 1}, 62135596800.0},
        {sys_days{year{2000} / January / 1}, 63082281600.0},
        {sys_days{year{2024} / February / 29} + 12h + 34min + 56s, 63844806896.0},
        {sys_days{year{9999} / December / 31} + 23h + 59min + 59s, 315537897599.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(c.at), c.seconds);
}

TEST(TotalSeconds, KeepsFractionsDownToTicks) {
    using namespace std::chrono;
    const sys_days epoch{year{1970} / January / 1};
    EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(epoch + 500ms), 62135596800.5);
    // A fraction this fine is checked near the first day, where the total is small. Around 1970
    // neighbouring doubles lie about 0.0000076 apart, so the other cases use halves and quarters,
    // which are exact.
    EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(sys_days{year{1} / January / 1} + 123456us), 0.123456);
    EXPECT_DOUBLE_EQ(DateTimeExtensions::TotalSeconds(epoch - 250ms), 62135596799.75);
    // The system clock's own time points work too, and the present lies between the known years.
    const double now = DateTimeExtensions::TotalSeconds(system_clock::now());
    // The bounds are the last two rows of the table above, so this needs a machine clock set later
    // than 29 February 2024.
    EXPECT_GT(now, 63844806896.0);
    EXPECT_LT(now, 315537897599.0);
}

TEST(AnimIds, StableHashesOfTheParameterNames) {
    // The published FNV-1a vectors pin the hash, so ids never change between builds.
    EXPECT_EQ(static_cast<uint32_t>(AnimIds::ParameterId("")), 0x811c9dc5u);
    // The cast compares bit patterns as unsigned, since 0xe40c292c is above INT_MAX and a 32-bit
    // int holding it is negative.
    EXPECT_EQ(static_cast<uint32_t>(AnimIds::ParameterId("a")), 0xe40c292cu);
    EXPECT_EQ(static_cast<uint32_t>(AnimIds::ParameterId("foobar")), 0xbf9cf968u);

    EXPECT_EQ(AnimIds::SHOW, AnimIds::ParameterId("Show"));
    EXPECT_EQ(AnimIds::HIDE, AnimIds::ParameterId("Hide"));
    EXPECT_EQ(AnimIds::HIT, AnimIds::ParameterId("Hit"));
    EXPECT_EQ(AnimIds::TRIGGER, AnimIds::ParameterId("Trigger"));
    EXPECT_EQ(AnimIds::JUMP_DOWN, AnimIds::ParameterId("JumpDown"));
    // A set drops duplicates, so a size of five proves that no two ids collide.
    const std::set<int> ids{AnimIds::SHOW, AnimIds::HIDE, AnimIds::HIT, AnimIds::TRIGGER, AnimIds::JUMP_DOWN};
    EXPECT_EQ(ids.size(), 5u);
    // Names are case-sensitive, as animator parameters are.
    EXPECT_NE(AnimIds::ParameterId("show"), AnimIds::SHOW);
}

}  // namespace

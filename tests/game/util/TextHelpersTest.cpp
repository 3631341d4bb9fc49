// Ordinal suffixes, clock texts and distance texts.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "game/util/TextFormattingExtensions.h"

namespace {

using DEV::Scripts::Utils::TextFormattingExtensions;

struct OrdinalCase {
    int num;
    const char* expected;
};

class Ordinals : public ::testing::TestWithParam<OrdinalCase> {};

TEST_P(Ordinals, Suffix) {
    EXPECT_EQ(TextFormattingExtensions::GetLastIntegerSuffix(GetParam().num), GetParam().expected)
        << GetParam().num;
}

// The last two digits decide before the last one: 101 and 21 take "st", but 11 and 111 take "th".
// The sign plays no part, so -1 reads like 1. INT_MIN is listed because it has no positive
// counterpart in an int, and simply negating it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ordinals,
    ::testing::Values(OrdinalCase{1, "st"}, OrdinalCase{2, "nd"}, OrdinalCase{3, "rd"}, OrdinalCase{4, "th"},
                      OrdinalCase{0, "th"}, OrdinalCase{11, "th"}, OrdinalCase{12, "th"},
                      OrdinalCase{13, "th"}, OrdinalCase{21, "st"}, OrdinalCase{22, "nd"},
                      OrdinalCase{23, "rd"}, OrdinalCase{101, "st"}, OrdinalCase{111, "th"},
                      OrdinalCase{112, "th"}, OrdinalCase{113, "th"}, OrdinalCase{-1, "st"},
                      OrdinalCase{-11, "th"}, OrdinalCase{INT_MAX, "th"}, OrdinalCase{INT_MIN, "th"}));

struct TimeCase {
    float timer;
    const char* expected;
};

class Clock : public ::testing::TestWithParam<TimeCase> {};

TEST_P(Clock, MinutesAndSeconds) {
    EXPECT_EQ(TextFormattingExtensions::FloatToTime(GetParam().timer), GetParam().expected)
        << GetParam().timer;
}

// Seconds are cut, not rounded, so 59.99 stays at 59 and never shows 60. Two digits are a minimum
// for the minutes: 6000 s gives 100. For -30 the text means minute -1 plus 30 seconds, which adds
// back to -30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clock,
    ::testing::Values(TimeCase{0.0f, "00 : 00"}, TimeCase{75.4f, "01 : 15"}, TimeCase{59.99f, "00 : 59"},
                      TimeCase{60.0f, "01 : 00"}, TimeCase{3599.0f, "59 : 59"}, TimeCase{5999.5f, "99 : 59"},
                      TimeCase{6000.0f, "100 : 00"}, TimeCase{600000.0f, "10000 : 00"},
                      // Below zero the minutes floor away from zero, as the clock always has.
                      TimeCase{-30.0f, "-01 : 30"},
                      TimeCase{std::numeric_limits<float>::quiet_NaN(), "00 : 00"},
                      TimeCase{std::numeric_limits<float>::infinity(), "00 : 00"}));

// The spaces field is the number of blanks between the figure and its unit.
struct MetricCase {
    float num;
    int decimals;
    int spaces;
    const char* expected;
};

class Metric : public ::testing::TestWithParam<MetricCase> {};

TEST_P(Metric, DistanceText) {
    const auto& c = GetParam();
    EXPECT_EQ(TextFormattingExtensions::GetMetricNumber(c.num, c.decimals, c.spaces), c.expected) << c.num;
}

INSTANTIATE_TEST_SUITE_P(Cases, Metric,
                         ::testing::Values(MetricCase{1534, 1, 1, "1.5 km"}, MetricCase{850, 1, 0, "850m"},
                                           MetricCase{1000, 1, 0, "1.0km"},
                                           MetricCase{12346, 2, 2, "12.35  km"},
                                           MetricCase{2500, 0, 1, "2 km"}, MetricCase{999.4f, 1, 0, "999m"},
                                           MetricCase{0, 3, 1, "0 m"}, MetricCase{-20, 1, 0, "-20m"},
                                           // Counts below zero read as none.
                                           MetricCase{850, 1, -3, "850m"}, MetricCase{1534, -1, 0, "2km"}));

}  // namespace

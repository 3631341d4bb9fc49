// Fixed-decimal number texts: the invariant culture's digits and the halves-to-even rounding of shown values.
#include <gtest/gtest.h>

#include <limits>

#include "game/util/FixedFormat.h"

namespace {

using DEV::Scripts::Utils::FormatFixed;

struct DoubleCase {
    double value;
    int decimals;
    const char* expected;
};

class FixedDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(FixedDouble, Text) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedDouble,
    ::testing::Values(
        // Halves go to the even digit, judged on the decimal the value stands for (1.15 is a half too).
        DoubleCase{1.25, 1, "1.2"}, DoubleCase{1.35, 1, "1.4"}, DoubleCase{1.15, 1, "1.2"},
        DoubleCase{2.5, 0, "2"}, DoubleCase{3.5, 0, "4"}, DoubleCase{0.5, 0, "0"}, DoubleCase{1.5, 0, "2"},
        DoubleCase{0.05, 1, "0.0"}, DoubleCase{0.051, 1, "0.1"}, DoubleCase{50.5, 0, "50"},
        // Carries run through every digit.
        DoubleCase{9.96, 1, "10.0"}, DoubleCase{999.5, 0, "1000"}, DoubleCase{123.456, 2, "123.46"},
        // Padding, large and tiny values, no exponent notation.
        DoubleCase{7, 3, "7.000"}, DoubleCase{0, 2, "0.00"}, DoubleCase{1e20, 0, "100000000000000000000"},
        DoubleCase{1.5e-7, 3, "0.000"}, DoubleCase{0.000123, 4, "0.0001"},
        // Signs, and no sign on a value that rounds to nothing.
        DoubleCase{-1.26, 1, "-1.3"}, DoubleCase{-0.04, 1, "0.0"}, DoubleCase{-0.0, 0, "0"},
        // A negative count reads as none.
        DoubleCase{2.345, -1, "2"}, DoubleCase{std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
        DoubleCase{std::numeric_limits<double>::infinity(), 2, "Infinity"},
        DoubleCase{-std::numeric_limits<double>::infinity(), 0, "-Infinity"}));

struct FloatCase {
    float value;
    int decimals;
    const char* expected;
};

class FixedFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FixedFloat, TextUsesTheFloatsOwnDigits) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedFloat,
                         ::testing::Values(FloatCase{0.1f, 9, "0.100000000"}, FloatCase{2.345f, 1, "2.3"},
                                           FloatCase{2.345f, 2, "2.34"}, FloatCase{2.355f, 2, "2.36"},
                                           FloatCase{16777216.0f, 0, "16777216"}, FloatCase{-0.5f, 0, "0"},
                                           FloatCase{std::numeric_limits<float>::max(), 0,
                                                     "340282350000000000000000000000000000000"}));

}  // namespace

// Short number texts with magnitude suffixes: the figures the currency bar, shops and rewards show.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/util/TextFormattingExtensions.h"

namespace {

using DEV::Scripts::Utils::TextFormattingExtensions;
using Rounding = TextFormattingExtensions::RoundingType;

struct GameArgsCase {
    double num;
    const char* expected;
};

class GameArgs : public ::testing::TestWithParam<GameArgsCase> {};

// Every caller passes precision 1, no space, no size tag, upper case and default rounding.
TEST_P(GameArgs, MatchesTheShownText) {
    const auto& c = GetParam();
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(c.num, 1, false, -1, false, Rounding::Default),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, GameArgs,
                         ::testing::Values(GameArgsCase{50, "50"}, GameArgsCase{150, "150"},
                                           GameArgsCase{1234, "1.2K"}, GameArgsCase{56789, "56.8K"},
                                           GameArgsCase{999999, "1000K"}, GameArgsCase{2500000, "2.5M"},
                                           GameArgsCase{0, "0"}, GameArgsCase{-1, "0"},
                                           GameArgsCase{-123456, "0"}, GameArgsCase{-2.5e9, "0"},
                                           // At 100 and just above it the text has no decimals.
                                           GameArgsCase{100, "100"}, GameArgsCase{100.4, "100"},
                                           GameArgsCase{100.6, "101"}, GameArgsCase{99.4, "99"},
                                           GameArgsCase{1000, "1.0K"}, GameArgsCase{9999, "10.0K"},
                                           GameArgsCase{10000, "10.0K"}, GameArgsCase{100000, "100K"},
                                           GameArgsCase{1e9, "1.0B"}, GameArgsCase{0.0004, "0"}));

// Suffixes by group of three digits, including the compound ones and the groups with no entry.
INSTANTIATE_TEST_SUITE_P(Groups, GameArgs,
                         ::testing::Values(GameArgsCase{2.5e12, "2.5O"}, GameArgsCase{2.5e15, "2.5N"},
                                           GameArgsCase{2.5e18, "2.5"}, GameArgsCase{2.5e30, "2.5"},
                                           GameArgsCase{2.5e33, "2.5UV"}, GameArgsCase{2.5e36, "2.5DV"},
                                           GameArgsCase{2.5e45, "2.5NV"}, GameArgsCase{2.5e48, "2.5"},
                                           GameArgsCase{2.5e63, "2.5UT"}, GameArgsCase{2.5e93, "2.5UO"},
                                           GameArgsCase{2.5e123, "2.5UN"}, GameArgsCase{2.5e153, "2.5"},
                                           GameArgsCase{2.5e300, "2.5C"}, GameArgsCase{2.5e303, "2.5UC"},
                                           GameArgsCase{2.5e306, "2.5DC"}));

// Numbers no balance should hold still give a text rather than garbage.
INSTANTIATE_TEST_SUITE_P(NonFinite, GameArgs,
                         ::testing::Values(GameArgsCase{std::numeric_limits<double>::infinity(), "0.0"},
                                           GameArgsCase{-std::numeric_limits<double>::infinity(), "0"},
                                           GameArgsCase{std::numeric_limits<double>::quiet_NaN(), "0"},
                                           GameArgsCase{std::numeric_limits<double>::max(), "180DC"}));

struct RoundingCase {
    double num;
    Rounding rounding;
    const char* expected;
};

class RoundingTypes : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundingTypes, CutTheShownDecimals) {
    const auto& c = GetParam();
    EXPECT_EQ(TextFormattingExtensions::GetNumberWithSuffix(c.num, 1, false, -1, false, c.rounding),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundingTypes,
    ::testing::Values(
        // Below 10 in the group: precision decimals.
        RoundingCase{1234, Rounding::Up, "1.3K"}, RoundingCase{1234, Rounding::Down, "1.2K"},
        RoundingCase{1299, Rounding::Down, "1.2K"}, RoundingCase{1201, Rounding::Up, "1.3K"},
        // A value already on a tenth stays there despite its float neighbours.
        RoundingCase{1200, Rounding::Up, "1.2K"}, RoundingCase{1300, Rounding::Down, "1.3K"},
        // Digits past the third decimal of the group are gone before rounding.
        RoundingCase{1000400, Rounding::Up, "1.0M"},
        // From 10 to 100 in the group: one decimal.
        RoundingCase{56789, Rounding::Up, "56.8K"}, RoundingCase{56789, Rounding::Down, "56.7K"},
        RoundingCase{56700, Rounding::Up, "56.7K"}, RoundingCase{56750, Rounding::Default, "56.8K"},
        // Otherwise: whole numbers.
        RoundingCase{150.2, Rounding::Up, "151"}, RoundingCase{150.9, Rounding::Down, "150"},
        RoundingCase{50.2, Rounding::Up, "51"}, RoundingCase{50.9, Rounding::Down, "50"},
        RoundingCase{50.9, Rounding::Default, "51"}, RoundingCase{999999, Rounding::Up, "1000K"},
        RoundingCase{999999, Rounding::Down, "999K"}, RoundingCase{-5, Rounding::Up, "0"},
        RoundingCase{0, Rounding::Down, "0"}));

TEST(NumberWithSuffix, OptionsShapeTheSuffix) {
    using T = TextFormattingExtensions;
    EXPECT_EQ(T::GetNumberWithSuffix(1234.0, 2, true, 40, true), "1.23 <size=40>k</size>");
    EXPECT_EQ(T::GetNumberWithSuffix(1234.0, 3), "1.234K");
    EXPECT_EQ(T::GetNumberWithSuffix(1234.0, 0), "1K");
    EXPECT_EQ(T::GetNumberWithSuffix(1e6, 1, false, 30), "1.0<size=30>M</size>");
    EXPECT_EQ(T::GetNumberWithSuffix(2.5e33, 1, false, -1, true), "2.5uv");
    EXPECT_EQ(T::GetNumberWithSuffix(2.5e12, 1, true), "2.5 O");
    // Without a suffix there is nothing to space or tag.
    EXPECT_EQ(T::GetNumberWithSuffix(50.0, 1, true, 40, true), "50");
    EXPECT_EQ(T::GetNumberWithSuffix(2.5e18, 1, true, 40), "2.5");
    // A negative precision cannot be written; it reads as none.
    EXPECT_EQ(T::GetNumberWithSuffix(1234.0, -2), "1K");
}

TEST(NumberWithSuffix, FloatAndWholeFormsAgreeWithTheDoubleForm) {
    using T = TextFormattingExtensions;
    for (float f : {0.0f, 50.0f, 150.0f, 1234.0f, 56789.0f, 999999.0f, 2500000.0f, -7.0f, 0.1f, 1.5e20f}) {
        EXPECT_EQ(T::GetNumberWithSuffix(f), T::GetNumberWithSuffix(static_cast<double>(f))) << f;
    }
    EXPECT_EQ(T::GetNumberWithSuffix(std::numeric_limits<float>::max()), "340DV");
    EXPECT_EQ(T::GetNumberWithSuffix(1234), "1.2K");
    EXPECT_EQ(T::GetNumberWithSuffix(int64_t{2500000}), "2.5M");
}

TEST(NumberWithSuffix, UnknownRoundingIsRejectedByName) {
    try {
        TextFormattingExtensions::GetNumberWithSuffix(1234.0, 1, false, -1, false, static_cast<Rounding>(3));
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "rounding");
    }
}

}  // namespace

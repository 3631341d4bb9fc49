// Whole-number and float variable assets: limits, start values on load, edits and texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>
#include <stdexcept>
#include <string>

#include "game/save/variables/FloatVariable.h"
#include "game/save/variables/IntVariable.h"

namespace {

using namespace DEV::Scripts::Variables;
using nlohmann::json;

// Goes through FromJson, so the limits arrive the way a stored asset brings them. OnEnable is not
// called, and 0 for both limits means unlimited.
IntVariable IntWithLimits(bool useMinMax, int min, int max) {
    return IntVariable::FromJson({{"UseMinMax", useMinMax}, {"minValue", min}, {"maxValue", max}});
}

// A row reads as switch, minimum, maximum, value written, value stored: {true, 0, 10, 15, 10} says
// that 15 is cut to 10.
struct IntWriteCase {
    bool useMinMax;
    int min, max, written, stored;
};

class IntWrites : public ::testing::TestWithParam<IntWriteCase> {};

TEST_P(IntWrites, ClampOnlyWithTheSwitchAndNonZeroLimits) {
    const auto& c = GetParam();
    IntVariable v = IntWithLimits(c.useMinMax, c.min, c.max);
    v.SetValue(c.written);
    EXPECT_EQ(v.Value(), c.stored);
}

// The crossed rows fix the order of the two comparisons. With limits 10 and 5, writing 7 gives 10
// because the minimum is tested first, although 10 is above the maximum; 20 passes the minimum and
// is then cut to 5. std::clamp may not replace this, as its behaviour is undefined when the lower
// limit exceeds the upper.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntWrites,
    ::testing::Values(IntWriteCase{true, 0, 10, 15, 10}, IntWriteCase{true, 0, 10, -5, 0},
                      IntWriteCase{true, 0, 10, 7, 7}, IntWriteCase{false, 0, 10, 15, 15},
                      // Both limits 0 means no limits, even with the switch on.
                      IntWriteCase{true, 0, 0, 99, 99}, IntWriteCase{true, 0, 0, -99, -99},
                      // One limit 0 is a real limit.
                      IntWriteCase{true, -5, 0, 3, 0}, IntWriteCase{true, -5, 0, -9, -5},
                      // Crossed limits: below the minimum wins, else above the maximum.
                      IntWriteCase{true, 10, 5, 7, 10}, IntWriteCase{true, 10, 5, 20, 5}));

// UseMinMax governs writes, while a direct call to Clamp applies the limits even with the switch
// off. The exception for two zero limits holds here as well, so 15 comes back unchanged.
TEST(IntVariable, ClampIgnoresTheSwitch) {
    IntVariable v = IntWithLimits(false, 0, 10);
    EXPECT_EQ(v.Clamp(15), 10);
    EXPECT_EQ(v.Clamp(-1), 0);
    EXPECT_EQ(IntWithLimits(false, 0, 0).Clamp(15), 15);
}

TEST(IntVariable, SetAndAddGoThroughTheLimits) {
    IntVariable v = IntWithLimits(true, 0, 10);
    // Without limits of its own, this variable can hold 25 and -20, values v would not store. The
    // cut to v's range therefore has to happen in v.
    IntVariable other = IntWithLimits(false, 0, 0);
    other.SetValue(25);
    v.Set(other);
    EXPECT_EQ(v.Value(), 10);
    EXPECT_TRUE(v.IsMaxValue());
    v.Add(-4);
    EXPECT_EQ(v.Value(), 6);
    EXPECT_FALSE(v.IsMaxValue());
    other.SetValue(-20);
    // 6 + (-20) is -14, which the minimum raises to 0.
    v.Add(other);
    EXPECT_EQ(v.Value(), 0);
    // Limits changed later apply to the next write only.
    v.SetMaxValue(3);
    EXPECT_EQ(v.MaxValue(), 3);
    // 0 + 5 is 5, which the new maximum cuts to 3; under the old maximum of 10 it would have
    // stayed 5.
    v.Add(5);
    EXPECT_EQ(v.Value(), 3);
}

// Signed overflow is undefined in C++, so Add may not simply form the sum in an int. The variable
// has no limits set, which means the stop at INT_MAX and INT_MIN comes from the addition itself.
TEST(IntVariable, AddStopsAtTheIntegerLimits) {
    IntVariable v;
    v.SetValue(INT_MAX - 1);
    v.Add(5);
    EXPECT_EQ(v.Value(), INT_MAX);
    v.SetValue(INT_MIN + 1);
    v.Add(-5);
    EXPECT_EQ(v.Value(), INT_MIN);
}

TEST(IntVariable, EditingWritesTheSavedValueThroughTheLimits) {
    IntVariable v =
        IntVariable::FromJson({{"UseMinMax", true}, {"minValue", 0}, {"maxValue", 10}, {"currentValue", 50}});
    EXPECT_EQ(v.Value(), 50);  // loading keeps what was saved until the asset is enabled or edited
    // Validation writes the current 50 again through the limits 0 to 10, which brings it down to
    // 10.
    v.OnValidate();
    EXPECT_EQ(v.Value(), 10);
}

// The type is held as JSON so that a row can give it as a number or as a name. One expected value
// serves both variable kinds and is cast to int for the whole-number one.
struct StartCase {
    json type;
    float expected;
};

class StartValues : public ::testing::TestWithParam<StartCase> {};

// Saved with current 42 and limits 3..9 (which the start value does not pass through), custom 7.
TEST_P(StartValues, OnLoadIntAndFloatStartFromTheirType) {
    const auto& c = GetParam();
    IntVariable i = IntVariable::FromJson({{"UseMinMax", true},
                                           {"minValue", 3},
                                           {"maxValue", 9},
                                           {"currentValue", 42},
                                           {"variableStartValueType", c.type},
                                           {"customStartValue", 7}});
    // Enabling discards the saved 42 in favour of the start value, except for EditorValue, which
    // keeps it.
    i.OnEnable();
    EXPECT_EQ(i.Value(), static_cast<int>(c.expected));
    // 5 lies inside the limits, so it is stored unchanged, and it equals none of the start values,
    // so the effect of Reset is visible.
    i.SetValue(5);
    i.Reset();
    // EditorValue means the value the variable has now, so Reset leaves the 5 in place. The other
    // types return to their fixed start value.
    const int afterReset =
        c.type == json("EditorValue") || c.type == json(4) ? 5 : static_cast<int>(c.expected);
    EXPECT_EQ(i.Value(), afterReset);

    // The float record has no UseMinMax member; giving one would be rejected as an unknown field,
    // as BadRecords shows.
    FloatVariable f = FloatVariable::FromJson({{"minValue", 3.0},
                                               {"maxValue", 9.0},
                                               {"currentValue", 42.0},
                                               {"variableStartValueType", c.type},
                                               {"customStartValue", 7.0}});
    f.OnEnable();
    EXPECT_FLOAT_EQ(f.Value(), c.expected);
}

// The rows come in pairs, a number and the name for it, and both forms must give the same start
// value. Renumbering the enum would break assets that store the number.
INSTANTIATE_TEST_SUITE_P(Cases, StartValues,
                         ::testing::Values(StartCase{0, 0}, StartCase{"Default", 0}, StartCase{1, 3},
                                           StartCase{"Min", 3}, StartCase{2, 9}, StartCase{"Max", 9},
                                           StartCase{3, 7}, StartCase{"Custom", 7}, StartCase{4, 42},
                                           StartCase{"EditorValue", 42}));

TEST(StartValueOf, UnknownStartTypeIsRejectedByName) {
    try {
        // 9 is outside the types that records accept, so the function must throw rather than
        // return one of the four values passed in.
        StartValueOf(static_cast<VariableStartValueType>(9), 1, 2, 3, 4);
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "variableStartValueType");
    }
}

// Float limits have no switch: one that is not 0 is enough to turn them on.
TEST(FloatVariable, ClampsWhenLimitsAreNotBothZero) {
    FloatVariable v = FloatVariable::FromJson({{"minValue", 0.5}, {"maxValue", 2.5}});
    v.SetValue(3.0f);
    EXPECT_FLOAT_EQ(v.Value(), 2.5f);
    EXPECT_TRUE(v.IsMaxValue());
    // 2.5 - 10 is -7.5, raised to the minimum 0.5.
    v.Add(-10.0f);
    EXPECT_FLOAT_EQ(v.Value(), 0.5f);
    EXPECT_FLOAT_EQ(v.Clamp(1.25f), 1.25f);

    // An empty record leaves both limits at 0, so the large negative value passes.
    FloatVariable free = FloatVariable::FromJson(json::object());
    free.SetValue(-1e6f);
    EXPECT_FLOAT_EQ(free.Value(), -1e6f);
    free.Add(v);
    // Floats near one million are 0.0625 apart, so adding 0.5 is exact and not lost to rounding.
    EXPECT_FLOAT_EQ(free.Value(), -1e6f + 0.5f);
    free.Set(v);
    EXPECT_FLOAT_EQ(free.Value(), 0.5f);

    // v is still at 0.5, because Add and Set on the other variable just read it.
    const auto [current, max] = v.GetCurrentAndMax();
    EXPECT_FLOAT_EQ(current, 0.5f);
    EXPECT_FLOAT_EQ(max, 2.5f);
}

struct TextCase {
    float value;
    FloatVariableFormattingOptions options;
    const char* expected;
};

class FloatTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(FloatTexts, DecimalsByOption) {
    const auto& c = GetParam();
    EXPECT_EQ(FloatVariable::ToString(c.value, c.options), c.expected);
}

// Values are rounded, not cut: 2.7 becomes 3. -0.25 is exact in binary and lies midway between two
// results, so it goes to the even digit, -0.2. An option outside the enum gives an empty text
// instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatTexts,
    ::testing::Values(TextCase{2.345f, FloatVariableFormattingOptions::OneDecimal, "2.3"},
                      TextCase{2.345f, FloatVariableFormattingOptions::WholePath, "2"},
                      TextCase{2.3456f, FloatVariableFormattingOptions::TwoDecimals, "2.35"},
                      TextCase{2.7f, FloatVariableFormattingOptions::WholePath, "3"},
                      TextCase{-0.25f, FloatVariableFormattingOptions::OneDecimal, "-0.2"},
                      TextCase{1000000.0f, FloatVariableFormattingOptions::TwoDecimals, "1000000.00"},
                      TextCase{2.345f, static_cast<FloatVariableFormattingOptions>(3), ""},
                      TextCase{2.345f, static_cast<FloatVariableFormattingOptions>(-1), ""}));

TEST(FloatVariable, CurrentMaxAndMinTexts) {
    FloatVariable v = FloatVariable::FromJson(
        {{"minValue", 1.25}, {"maxValue", 99.5}, {"currentValue", 12.75}, {"variableStartValueType", 4}});
    // Start type 4 keeps the saved 12.75 when enabled; the other types would replace it before the
    // texts are made.
    v.OnEnable();
    // 12.75 is exactly midway and goes to the even digit, 12.8. In the same way 99.5 becomes 100
    // on the next line.
    EXPECT_EQ(v.CurrentToString(FloatVariableFormattingOptions::OneDecimal), "12.8");
    EXPECT_EQ(v.MaxToString(FloatVariableFormattingOptions::WholePath), "100");
    EXPECT_EQ(v.MinToString(FloatVariableFormattingOptions::TwoDecimals), "1.25");
}

// The message is compared in full, so a change of wording in the loader has to be made here too.
struct BadRecord {
    bool isFloat;
    json record;
    const char* message;
};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

TEST_P(BadRecords, AreRejectedNamingTheField) {
    const auto& c = GetParam();
    try {
        if (c.isFloat)
            FloatVariable::FromJson(c.record);
        else
            IntVariable::FromJson(c.record);
        // Reached when loading accepted the record. FAIL notes the failure and leaves the test,
        // and the dump shows which record it was.
        FAIL() << "expected std::invalid_argument for " << c.record.dump();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
}

// Messages start with the class and the field, so a broken asset can be found from the text alone.
// 3000000000 is above INT_MAX, 2147483647, and 1e39 fits a double but exceeds the largest float,
// about 3.4e38. Field names are case-sensitive: useMinMax is unknown although UseMinMax exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecords,
    ::testing::Values(
        BadRecord{false, {{"minValue", 1.5}}, "IntVariable.minValue: expected a whole number"},
        BadRecord{false, {{"maxValue", 3000000000LL}}, "IntVariable.maxValue: out of range"},
        BadRecord{false, {{"currentValue", -3000000000LL}}, "IntVariable.currentValue: out of range"},
        BadRecord{false, {{"UseMinMax", 1}}, "IntVariable.UseMinMax: expected true or false"},
        BadRecord{false, {{"useMinMax", true}}, "IntVariable.useMinMax: unknown field"},
        BadRecord{
            false, {{"variableStartValueType", 5}}, "IntVariable.variableStartValueType: unknown value 5"},
        BadRecord{false,
                  {{"variableStartValueType", "Maximum"}},
                  "IntVariable.variableStartValueType: unknown value \"Maximum\""},
        BadRecord{false, json::array({1}), "IntVariable: expected an object"},
        BadRecord{true, {{"currentValue", "1.5"}}, "FloatVariable.currentValue: expected a number"},
        BadRecord{true, {{"maxValue", 1e39}}, "FloatVariable.maxValue: out of range"},
        BadRecord{true, {{"UseMinMax", true}}, "FloatVariable.UseMinMax: unknown field"},
        BadRecord{true,
                  {{"variableStartValueType", -1}},
                  "FloatVariable.variableStartValueType: unknown value -1"}));

}  // namespace

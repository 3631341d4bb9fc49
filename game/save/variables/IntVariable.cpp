// Whole-number variable assets.
#include "game/save/variables/IntVariable.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

#include "game/save/variables/VariableJson.h"

namespace DEV::Scripts::Variables {

namespace {

// Below the minimum gives the minimum, else above the maximum gives the maximum, so crossed limits still
// give a definite answer.
int ClampBetween(int value, int min, int max) {
    // Testing the minimum first decides crossed limits: with min 10 and max 5, a value of 7
    // returns 10.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// A counter pinned at its limit reads better than one that wraps to a huge negative.
int SaturatingAdd(int a, int b) {
    // Added in 64 bits because overflowing an int is undefined behaviour; 2147483647 + 1 is held
    // here as 2147483648 and then returned as 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

void IntVariable::SetValue(int value) {
    // UseMinMax matters only on this path; Clamp ignores it, so a caller can limit a number even
    // when stored values are left free.
    if (UseMinMax && !(minValue == 0 && maxValue == 0)) value = ClampBetween(value, minValue, maxValue);
    currentValue = value;
}

int IntVariable::Clamp(int value) const {
    if (minValue == 0 && maxValue == 0) return value;
    return ClampBetween(value, minValue, maxValue);
}

void IntVariable::Set(const IntVariable& other) {
    SetValue(other.currentValue);
}

void IntVariable::Add(int amount) {
    // The sum saturates first and meets the variable's own limits second, so SetValue never sees a
    // wrapped number.
    SetValue(SaturatingAdd(currentValue, amount));
}

void IntVariable::Add(const IntVariable& other) {
    Add(other.currentValue);
}

void IntVariable::Reset() {
    // Assigned directly rather than through SetValue, so the start value is taken as it stands:
    // Default gives 0 even with limits 5..10.
    currentValue = StartValueOf(variableStartValueType, minValue, maxValue, customStartValue, currentValue);
}

void IntVariable::OnEnable() {
    Reset();
}

void IntVariable::OnValidate() {
    // Not a no-op, since SetValue clamps: after an edit to limits 0..10 with UseMinMax on, a value
    // of 15 becomes 10.
    SetValue(currentValue);
}

IntVariable IntVariable::FromJson(const nlohmann::json& record) {
    constexpr std::string_view type = "IntVariable";
    Json::CheckFields(
        record, type,
        {"UseMinMax", "minValue", "maxValue", "currentValue", "variableStartValueType", "customStartValue"});
    // Starts from the member defaults, which a field absent from the record leaves in place.
    IntVariable v;
    Json::Read(record, type, "UseMinMax", v.UseMinMax);
    Json::Read(record, type, "minValue", v.minValue);
    Json::Read(record, type, "maxValue", v.maxValue);
    Json::Read(record, type, "currentValue", v.currentValue);
    Json::Read(record, type, "variableStartValueType", v.variableStartValueType);
    Json::Read(record, type, "customStartValue", v.customStartValue);
    return v;
}

}  // namespace DEV::Scripts::Variables

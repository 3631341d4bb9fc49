// Float variable assets and their texts. Texts use the game's invariant culture (a decimal point).
#include "game/save/variables/FloatVariable.h"

#include <nlohmann/json.hpp>

#include "game/save/variables/VariableJson.h"
#include "game/util/FixedFormat.h"

namespace DEV::Scripts::Variables {

// Writes through SetValue, Set and Add all pass through Clamp, while OnEnable and FromJson store
// into currentValue directly, without applying the limits. Loading takes two steps: FromJson only
// fills the fields, and OnEnable then picks the start value from them. The text methods all end in
// the static ToString, which formats a number without changing the variable.
void FloatVariable::SetValue(float value) {
    currentValue = Clamp(value);
}

float FloatVariable::Clamp(float value) const {
    // Limits of 0 and 0 mean no limits, so a fresh variable is not pinned to 0. With just one of
    // them at 0, as in 0..10, clamping applies and -3 becomes 0.
    if (minValue == 0.0f && maxValue == 0.0f) return value;
    // Below the minimum gives the minimum, else above the maximum gives the maximum (crossed limits too).
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

void FloatVariable::Set(const FloatVariable& other) {
    SetValue(other.currentValue);
}

void FloatVariable::Add(float amount) {
    // The sum is clamped, not the amount: with limits 0..10, adding 5 to 8 stores 10.
    SetValue(currentValue + amount);
}

void FloatVariable::Add(const FloatVariable& other) {
    Add(other.currentValue);
}

std::string FloatVariable::ToString(float valueToReturn, FloatVariableFormattingOptions formattingOptions) {
    switch (formattingOptions) {
        case FloatVariableFormattingOptions::WholePath:
            return Utils::FormatFixed(valueToReturn, 0);
        case FloatVariableFormattingOptions::OneDecimal:
            return Utils::FormatFixed(valueToReturn, 1);
        case FloatVariableFormattingOptions::TwoDecimals:
            return Utils::FormatFixed(valueToReturn, 2);
    }
    // Reached only when a number matching no enumerator was cast to the option type.
    return {};
}

std::string FloatVariable::CurrentToString(FloatVariableFormattingOptions formattingOptions) const {
    return ToString(currentValue, formattingOptions);
}

std::string FloatVariable::MaxToString(FloatVariableFormattingOptions formattingOptions) const {
    return ToString(maxValue, formattingOptions);
}

std::string FloatVariable::MinToString(FloatVariableFormattingOptions formattingOptions) const {
    return ToString(minValue, formattingOptions);
}

void FloatVariable::OnEnable() {
    // The recorded currentValue is passed in as the saved value, so EditorValue keeps what
    // FromJson read.
    currentValue = StartValueOf(variableStartValueType, minValue, maxValue, customStartValue, currentValue);
}

FloatVariable FloatVariable::FromJson(const nlohmann::json& record) {
    constexpr std::string_view type = "FloatVariable";
    Json::CheckFields(record, type,
                      {"minValue", "maxValue", "currentValue", "variableStartValueType", "customStartValue"});
    FloatVariable v;
    Json::Read(record, type, "minValue", v.minValue);
    Json::Read(record, type, "maxValue", v.maxValue);
    Json::Read(record, type, "currentValue", v.currentValue);
    Json::Read(record, type, "variableStartValueType", v.variableStartValueType);
    Json::Read(record, type, "customStartValue", v.customStartValue);
    return v;
}

}  // namespace DEV::Scripts::Variables

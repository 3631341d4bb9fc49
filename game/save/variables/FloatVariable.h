// A shared number living as a data asset, kept within a minimum and a maximum unless both are 0, reset to its
// start value on load, and able to show itself with a chosen number of decimals.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>

#include "game/save/variables/FloatVariableFormattingOptions.h"
#include "game/save/variables/VariableStartValueType.h"

namespace DEV::Scripts::Variables {

/// A 32-bit float variable asset. The asset store owns it; references point at it for the session.
class FloatVariable {
public:
    /// The current value.
    float Value() const { return currentValue; }
    /// Stores a value, clamped to minValue..maxValue unless both are 0.
    void SetValue(float value);
    /// The lower limit.
    float MinValue() const { return minValue; }
    void SetMinValue(float value) { minValue = value; }
    /// The upper limit.
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }
    /// Whether the current value equals the maximum exactly.
    bool IsMaxValue() const { return maxValue == currentValue; }

    /// value kept within minValue..maxValue unless both are 0.
    float Clamp(float value) const;
    /// Takes the other variable's current value.
    void Set(const FloatVariable& other);
    /// Adds amount to the current value.
    void Add(float amount);
    /// Adds the other variable's current value.
    void Add(const FloatVariable& other);
    /// The pair (current value, maximum), e.g. for a bar.
    std::pair<float, float> GetCurrentAndMax() const { return {currentValue, maxValue}; }

    /// valueToReturn with no, one or two decimals; an option outside the enumeration gives "".
    static std::string ToString(float valueToReturn, FloatVariableFormattingOptions formattingOptions);
    /// The current value as ToString shows it.
    std::string CurrentToString(FloatVariableFormattingOptions formattingOptions) const;
    /// The maximum as ToString shows it.
    std::string MaxToString(FloatVariableFormattingOptions formattingOptions) const;
    /// The minimum as ToString shows it.
    std::string MinToString(FloatVariableFormattingOptions formattingOptions) const;

    /// Called when the asset loads: starts from the start value its variableStartValueType names.
    /// Throws std::out_of_range for a start type outside the enumeration.
    void OnEnable();

    /// Builds the asset from its record; fields as named here, missing ones keep their defaults.
    /// Throws std::invalid_argument naming the field for a wrong type, a bad value or an unknown field.
    static FloatVariable FromJson(const nlohmann::json& record);

private:
    float minValue = 0.0f;
    float maxValue = 0.0f;
    float currentValue = 0.0f;
    VariableStartValueType variableStartValueType = VariableStartValueType::Default;
    float customStartValue = 0.0f;
};

}  // namespace DEV::Scripts::Variables

// A shared whole number living as a data asset: scene objects and other assets point at one variable and so
// share its value. Optionally kept within a minimum and a maximum; reset to its start value on load.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/save/variables/VariableStartValueType.h"

namespace DEV::Scripts::Variables {

/// A whole-number variable asset. The asset store owns it; references point at it for the session.
class IntVariable {
public:
    /// Whether writes through Value are kept within minValue..maxValue (both 0 means no limits).
    bool UseMinMax = false;

    /// The current value.
    int Value() const { return currentValue; }
    /// Stores a value, clamped first when UseMinMax is on and the limits are not both 0.
    void SetValue(int value);
    /// The lower limit.
    int MinValue() const { return minValue; }
    void SetMinValue(int value) { minValue = value; }
    /// The upper limit.
    int MaxValue() const { return maxValue; }
    void SetMaxValue(int value) { maxValue = value; }
    /// Whether the current value equals the maximum.
    bool IsMaxValue() const { return maxValue == currentValue; }

    /// value kept within minValue..maxValue unless both are 0 (whatever UseMinMax says).
    int Clamp(int value) const;
    /// Takes the other variable's current value.
    void Set(const IntVariable& other);
    /// Adds amount to the current value (saturating at the 32-bit limits).
    void Add(int amount);
    /// Adds the other variable's current value.
    void Add(const IntVariable& other);
    /// Puts the current value back to the start value its variableStartValueType names.
    /// Throws std::out_of_range for a start type outside the enumeration.
    void Reset();

    /// Called when the asset loads: starts from the start value.
    void OnEnable();
    /// Called when the asset is edited: writes the current value again so it obeys the limits.
    void OnValidate();

    /// Builds the asset from its record; fields as named here, missing ones keep their defaults.
    /// Throws std::invalid_argument naming the field for a wrong type, a bad value or an unknown field.
    static IntVariable FromJson(const nlohmann::json& record);

private:
    int minValue = 0;
    int maxValue = 0;
    int currentValue = 0;
    VariableStartValueType variableStartValueType = VariableStartValueType::Default;
    int customStartValue = 0;
};

}  // namespace DEV::Scripts::Variables

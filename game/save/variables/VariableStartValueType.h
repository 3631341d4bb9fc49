// Which value a number variable takes when its asset loads.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace DEV::Scripts::Variables {

/// Start value of an IntVariable or FloatVariable when its asset is enabled.
enum class VariableStartValueType : int32_t {
    Default = 0,      ///< Zero.
    Min = 1,          ///< The minimum.
    Max = 2,          ///< The maximum.
    Custom = 3,       ///< The asset's customStartValue.
    EditorValue = 4,  ///< The value the asset was saved with.
};

/// The value a variable starts from: 0, its minimum, its maximum, its custom start value or (EditorValue)
/// the value it was saved with. Throws std::out_of_range for a type outside the enumeration.
template <typename T>
T StartValueOf(VariableStartValueType variableStartValueType, T minValue, T maxValue, T customStartValue,
               T savedValue) {
    switch (variableStartValueType) {
        case VariableStartValueType::Default:
            return T{};
        case VariableStartValueType::Min:
            return minValue;
        case VariableStartValueType::Max:
            return maxValue;
        case VariableStartValueType::Custom:
            return customStartValue;
        case VariableStartValueType::EditorValue:
            return savedValue;
    }
    throw std::out_of_range("variableStartValueType");
}

}  // namespace DEV::Scripts::Variables

// Which value a number variable takes when its asset loads.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Variables {

/// Start value of an IntVariable or FloatVariable when its asset is enabled.
enum class VariableStartValueType : int32_t {
    Default = 0,      ///< Zero.
    Min = 1,          ///< The minimum.
    Max = 2,          ///< The maximum.
    Custom = 3,       ///< The asset's customStartValue.
    EditorValue = 4,  ///< The value the asset was saved with.
};

}  // namespace DEV::Scripts::Variables

// How many decimals a FloatVariable's text shows.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Variables {

/// Decimals of FloatVariable::ToString.
enum class FloatVariableFormattingOptions : int32_t {
    WholePath = 0,    ///< No decimals.
    OneDecimal = 1,   ///< One decimal.
    TwoDecimals = 2,  ///< Two decimals.
};

}  // namespace DEV::Scripts::Variables

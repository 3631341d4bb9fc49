// A number setting that is either typed in or tied to a shared FloatVariable.
#pragma once

#include "game/save/variables/FloatVariable.h"
#include "game/save/variables/VariableReference.h"

namespace DEV::Scripts::Variables {

/// A constant float or a FloatVariable; converts to float as Value() does.
class FloatReference : public VariableReference<FloatReference, FloatVariable, float> {
public:
    using VariableReference::VariableReference;
    /// Name used in data errors.
    static constexpr std::string_view kTypeName = "FloatReference";
};

}  // namespace DEV::Scripts::Variables

// A whole-number setting that is either typed in or tied to a shared IntVariable.
#pragma once

#include "game/save/variables/IntVariable.h"
#include "game/save/variables/VariableReference.h"

namespace DEV::Scripts::Variables {

/// A constant whole number or an IntVariable; converts to int as Value() does.
class IntReference : public VariableReference<IntReference, IntVariable, int> {
public:
    using VariableReference::VariableReference;
    /// Name used in data errors.
    static constexpr std::string_view kTypeName = "IntReference";
};

}  // namespace DEV::Scripts::Variables

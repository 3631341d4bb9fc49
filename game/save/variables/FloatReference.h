// A number setting that is either typed in or tied to a shared FloatVariable.
#pragma once

#include "game/save/variables/FloatVariable.h"
#include "game/save/variables/VariableReference.h"

namespace DEV::Scripts::Variables {

/// A constant float or a FloatVariable; converts to float as Value() does.
class FloatReference : public VariableReference<FloatVariable, float> {
public:
    using VariableReference::VariableReference;

    /// Builds a reference from its record; "variable" is an asset key looked up through resolve.
    /// Throws std::invalid_argument naming the field for a wrong type, an unknown field or an unknown key.
    static FloatReference FromJson(const nlohmann::json& record, const Resolver& resolve) {
        FloatReference r;
        ReadJson(r, record, "FloatReference", resolve);
        return r;
    }
};

}  // namespace DEV::Scripts::Variables

// A whole-number setting that is either typed in or tied to a shared IntVariable.
#pragma once

#include "game/save/variables/IntVariable.h"
#include "game/save/variables/VariableReference.h"

namespace DEV::Scripts::Variables {

/// A constant whole number or an IntVariable; converts to int as Value() does.
class IntReference : public VariableReference<IntVariable, int> {
public:
    using VariableReference::VariableReference;

    /// Builds a reference from its record; "variable" is an asset key looked up through resolve.
    /// Throws std::invalid_argument naming the field for a wrong type, an unknown field or an unknown key.
    static IntReference FromJson(const nlohmann::json& record, const Resolver& resolve) {
        IntReference r;
        ReadJson(r, record, "IntReference", resolve);
        return r;
    }
};

}  // namespace DEV::Scripts::Variables

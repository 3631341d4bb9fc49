// A shared switch living as a data asset, set to its start state when the asset loads.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace DEV::Scripts::Variables {

/// A boolean variable asset. The asset store owns it; scene objects point at it for the session.
class BoolVariable {
public:
    /// The current value.
    bool Value() const { return currentValue; }
    void SetValue(bool value) { currentValue = value; }
    /// Takes the other variable's value.
    void Set(const BoolVariable& other) { currentValue = other.currentValue; }
    /// Flips the value.
    void Toggle() { currentValue = !currentValue; }

    /// Called when the asset loads: the value becomes trueOnStart.
    void OnEnable() { currentValue = trueOnStart; }

    /// Builds the asset from its record ("trueOnStart", "currentValue"); missing fields are false.
    /// Throws std::invalid_argument naming the field for a wrong type or an unknown field.
    static BoolVariable FromJson(const nlohmann::json& record);

private:
    bool trueOnStart = false;
    bool currentValue = false;
};

}  // namespace DEV::Scripts::Variables

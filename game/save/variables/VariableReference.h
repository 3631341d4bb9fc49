// The shape both number references share: either a constant of their own or a variable asset they point at.
// Authored on components, so a designer can tie a setting to a shared variable or just type a number.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/save/variables/VariableJson.h"

namespace DEV::Scripts::Variables {

/// A constant or a pointer at a variable asset of type Variable holding a Number; Derived names itself in
/// data errors through its kTypeName.
template <typename Derived, typename Variable, typename Number>
class VariableReference {
public:
    /// Finds a variable asset by its key; null when there is none.
    using Resolver = std::function<Variable*(std::string_view key)>;

    /// The variable read while useConstant is off; not owned (the asset store keeps it for the session).
    Variable* variable = nullptr;
    /// Whether Value reads constantValue rather than the variable.
    bool useConstant = false;
    /// The number read while useConstant is on.
    Number constantValue{};

    VariableReference() = default;
    /// A reference holding a constant.
    explicit VariableReference(Number value) : useConstant(true), constantValue(value) {}

    /// The constant, or the variable's current value. A reference left without a variable reads its
    /// constant, so a half-authored setting shows a number instead of taking the game down.
    Number Value() const { return useConstant || variable == nullptr ? constantValue : variable->Value(); }
    /// Reads as Value().
    operator Number() const { return Value(); }

    /// Builds a reference from its record: "useConstant", "constantValue" and "variable" (an asset key or
    /// null, looked up through resolve). Throws std::invalid_argument naming the field for a wrong type, an
    /// unknown field or a key resolve does not know.
    static Derived FromJson(const nlohmann::json& record, const Resolver& resolve) {
        constexpr std::string_view type = Derived::kTypeName;
        Json::CheckFields(record, type, {"variable", "useConstant", "constantValue"});
        Derived out;
        Json::Read(record, type, "useConstant", out.useConstant);
        Json::Read(record, type, "constantValue", out.constantValue);
        std::string key;
        if (Json::ReadKey(record, type, "variable", key)) {
            out.variable = resolve ? resolve(key) : nullptr;
            if (out.variable == nullptr)
                throw std::invalid_argument(std::string(type) + ".variable: no variable asset \"" + key +
                                            "\"");
        }
        return out;
    }
};

}  // namespace DEV::Scripts::Variables

// Boolean variable assets.
#include "game/save/variables/BoolVariable.h"

#include <nlohmann/json.hpp>

#include "game/save/variables/VariableJson.h"

namespace DEV::Scripts::Variables {

// Builds the switch from its record by checking the field names first and then reading each one;
// currentValue stays as recorded until OnEnable replaces it with trueOnStart.
BoolVariable BoolVariable::FromJson(const nlohmann::json& record) {
    constexpr std::string_view type = "BoolVariable";
    Json::CheckFields(record, type, {"trueOnStart", "currentValue"});
    BoolVariable v;
    Json::Read(record, type, "trueOnStart", v.trueOnStart);
    Json::Read(record, type, "currentValue", v.currentValue);
    return v;
}

}  // namespace DEV::Scripts::Variables

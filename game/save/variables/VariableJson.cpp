// JSON field readers shared by the variable assets and the references that point at them.
#include "game/save/variables/VariableJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace DEV::Scripts::Variables::Json {

namespace {

// Checks and converts the fields of variable records. Callers run CheckFields once to refuse
// misspelt keys, then call a Read overload per field, chosen by the type of the output argument.
// An absent field returns early and leaves the output untouched, which is how the caller's default
// survives. A bad value ends in Fail, whose message has the form type.field: reason, and the
// output is assigned only after its checks pass.
[[noreturn]] void Fail(std::string_view type, std::string_view field, std::string_view what) {
    throw std::invalid_argument(fmt::format("{}.{}: {}", type, field, what));
}

// A name's position is its enum number, so the order must match VariableStartValueType; the
// array's size also bounds the numbers accepted.
constexpr std::array<std::string_view, 5> kStartTypeNames{"Default", "Min", "Max", "Custom", "EditorValue"};

}  // namespace

void CheckFields(const nlohmann::json& record, std::string_view type,
                 std::initializer_list<std::string_view> fields) {
    if (!record.is_object()) throw std::invalid_argument(fmt::format("{}: expected an object", type));
    for (const auto& item : record.items()) {
        // Only the key is judged here; a value's type is left to the Read call for that field.
        if (std::find(fields.begin(), fields.end(), item.key()) == fields.end())
            Fail(type, item.key(), "unknown field");
    }
}

void Read(const nlohmann::json& record, std::string_view type, const char* field, bool& out) {
    const auto it = record.find(field);
    if (it == record.end()) return;
    if (!it->is_boolean()) Fail(type, field, "expected true or false");
    out = it->get<bool>();
}

void Read(const nlohmann::json& record, std::string_view type, const char* field, int& out) {
    const auto it = record.find(field);
    if (it == record.end()) return;
    // The parser stores non-negative whole numbers as unsigned. They are compared as uint64_t
    // because a huge one such as 18446744073709551615 would turn into -1 as int64_t and pass the
    // range check.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Fail(type, field, "out of range");
        out = static_cast<int>(v);
        return;
    }
    // A number written with a fraction is a float to the library, so even 3.0 is refused.
    if (!it->is_number_integer()) Fail(type, field, "expected a whole number");
    const auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        Fail(type, field, "out of range");
    out = static_cast<int>(v);
}

void Read(const nlohmann::json& record, std::string_view type, const char* field, float& out) {
    const auto it = record.find(field);
    if (it == record.end()) return;
    if (!it->is_number()) Fail(type, field, "expected a number");
    // The range is checked as a double, before narrowing, since converting a value beyond float's
    // range is undefined; 1e39 is refused because the largest float is about 3.4e38.
    const double v = it->get<double>();
    if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(type, field, "out of range");
    out = static_cast<float>(v);
}

void Read(const nlohmann::json& record, std::string_view type, const char* field,
          VariableStartValueType& out) {
    const auto it = record.find(field);
    if (it == record.end()) return;
    if (it->is_string()) {
        const auto& name = it->get_ref<const std::string&>();
        const auto pos = std::find(kStartTypeNames.begin(), kStartTypeNames.end(), name);
        if (pos == kStartTypeNames.end()) Fail(type, field, fmt::format("unknown value \"{}\"", name));
        // The index becomes the enum value: "Max" is found at position 2.
        out = static_cast<VariableStartValueType>(pos - kStartTypeNames.begin());
        return;
    }
    // The int overload reports wrong types and out-of-range numbers. The field is known to exist
    // here, so this 0 never stands in for a missing one.
    int number = 0;
    Read(record, type, field, number);
    if (number < 0 || number >= static_cast<int>(kStartTypeNames.size()))
        Fail(type, field, fmt::format("unknown value {}", number));
    out = static_cast<VariableStartValueType>(number);
}

bool ReadKey(const nlohmann::json& record, std::string_view type, const char* field, std::string& out) {
    const auto it = record.find(field);
    // An explicit null counts as no key, just like an absent field, and out keeps its content.
    if (it == record.end() || it->is_null()) return false;
    if (!it->is_string()) Fail(type, field, "expected an asset key");
    out = it->get<std::string>();
    return true;
}

}  // namespace DEV::Scripts::Variables::Json

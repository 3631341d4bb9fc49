// The depth bound rides on the parser's callback: it sees each value's depth as the parser descends, so the
// parse stops at the first level too deep instead of after building the whole tree.
#include "engine/services/JsonText.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine {

namespace {
struct TooDeep : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

bool JsonText::Parse(std::string_view text, nlohmann::json& out, std::string* error, int maxDepth) {
    try {
        const nlohmann::json::parser_callback_t bound = [maxDepth](int depth, nlohmann::json::parse_event_t,
                                                                   nlohmann::json&) {
            if (depth > maxDepth)
                throw TooDeep("nesting deeper than " + std::to_string(maxDepth) + " levels");
            return true;
        };
        out = nlohmann::json::parse(text.begin(), text.end(), bound, true, false);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        out = nullptr;
        return false;
    }
}

bool JsonText::IsInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (value.is_number_integer()) {
        const int64_t v = value.get<int64_t>();
        return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

}  // namespace Engine

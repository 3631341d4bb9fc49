// Bounded JSON parsing and one-line writing for the small records the game keeps on the device. Files on a
// phone can be damaged or edited, so parsing refuses deep nesting before it can exhaust the stack or memory.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Engine {

/// JSON helpers shared by the preference store and the save files.
class JsonText {
public:
    /// Deepest nesting a record file may use; ours need three levels.
    static constexpr int kDefaultMaxDepth = 16;

    /// Parses text into out; false (with the reason) on a syntax error or nesting deeper than maxDepth.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string* error = nullptr,
                      int maxDepth = kDefaultMaxDepth);

    /// One line without whitespace; bytes that are not UTF-8 become U+FFFD instead of failing the write.
    template <typename Json>
    static std::string DumpLine(const Json& value) {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Whether a JSON value is an integer that fits in 32 bits (signed).
    static bool IsInt32(const nlohmann::json& value);
};

}  // namespace Engine

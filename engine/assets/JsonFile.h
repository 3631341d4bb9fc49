// Bounded reading of JSON data: the file size and the nesting depth are checked before nlohmann parses, so a
// huge or absurdly deep file fails fast with a clear message instead of exhausting memory or the stack.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Limits every data file is held to.
struct DataLimits {
    uint64_t maxFileBytes = 64ull << 20;  ///< Largest file read, in bytes.
    int maxDepth = 256;                   ///< Deepest nesting of lists and objects.
    int maxPrefabNesting = 32;            ///< Longest chain of prefabs inside prefabs.
    uint64_t maxObjects = 200000;         ///< Most objects one prefab may expand to (nested prefabs counted).
};

/// Deepest nesting of lists and objects in a JSON text, stopping early once limit is passed.
int JsonNestingDepth(std::string_view text, int limit);
/// Parses a text within the limits; on failure returns false with "line L, column C: ..." in error.
bool ParseJsonText(std::string_view text, const DataLimits& limits, nlohmann::json& out, std::string& error);
/// Reads and parses a file within the limits; the size is checked before anything is read.
bool ReadJsonFile(const std::string& path, const DataLimits& limits, nlohmann::json& out, std::string& error);
/// Reads a whole file of at most maxBytes; false with a reason otherwise.
bool ReadFileBounded(const std::string& path, uint64_t maxBytes, std::string& out, std::string& error);

}  // namespace Engine

// The text form of the save records: one JSON object on one line, members named and ordered as the record's
// fields. Reading is forgiving about what is absent (a member missing keeps its default, unknown members are
// ignored, so files from older and newer versions load) and strict about what is present (a member of the
// wrong type makes the whole text invalid, so damage is noticed instead of half-loaded).
#pragma once

#include <string>
#include <string_view>

#include "game/save/GameSaveData.h"

namespace DEV::Scripts::Save {

/// Converts save records to and from their JSON text.
class SaveJson {
public:
    /// The progress record's text.
    static std::string ToJson(const GameSaveData& data);
    /// The settings record's text.
    static std::string ToJson(const SettingsSaveData& data);
    /// Reads a progress record; false (with the reason) when the text is not a valid record.
    static bool FromJson(std::string_view text, GameSaveData& out, std::string* error = nullptr);
    /// Reads a settings record; false (with the reason) when the text is not a valid record.
    static bool FromJson(std::string_view text, SettingsSaveData& out, std::string* error = nullptr);
};

}  // namespace DEV::Scripts::Save

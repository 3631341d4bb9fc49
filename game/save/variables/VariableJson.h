// Reading variable assets and references from their JSON records: every field optional (a missing one keeps
// its default), every wrong type or unknown field an error that names the type and the field.
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

#include "game/save/variables/VariableStartValueType.h"

namespace DEV::Scripts::Variables::Json {

/// Throws std::invalid_argument unless record is an object whose keys are all among fields.
void CheckFields(const nlohmann::json& record, std::string_view type,
                 std::initializer_list<std::string_view> fields);
/// Reads a boolean field into out when present.
void Read(const nlohmann::json& record, std::string_view type, const char* field, bool& out);
/// Reads a 32-bit integer field (a whole number in range) into out when present.
void Read(const nlohmann::json& record, std::string_view type, const char* field, int& out);
/// Reads a number field into out when present.
void Read(const nlohmann::json& record, std::string_view type, const char* field, float& out);
/// Reads a start type, given by its number (0..4) or its name ("Max"), into out when present.
void Read(const nlohmann::json& record, std::string_view type, const char* field,
          VariableStartValueType& out);
/// Reads an asset key (a string, or null for none) when present; returns whether a key was given.
bool ReadKey(const nlohmann::json& record, std::string_view type, const char* field, std::string& out);

}  // namespace DEV::Scripts::Variables::Json

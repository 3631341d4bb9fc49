// A value kept in the preference store as the JSON of a one-field record {"value": v}, read lazily and
// written only when it changes.
#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/PreferenceStore.h"

namespace Korvel::Internal {

/// A persisted value under a preference key.
template <typename T>
class Saveable {
public:
    /// A value under inName, defaultValue until one is stored.
    Saveable(std::string inName, T defaultValue) : name(std::move(inName)), _value(std::move(defaultValue)) {}

    /// Whether the key exists.
    bool IsSetted() const { return Engine::PlayerPrefs::HasKey(name); }
    /// The stored value (the default when absent or unreadable).
    const T& value() {
        if (!IsSetted()) return _value;
        const auto parsed = nlohmann::json::parse(Engine::PlayerPrefs::GetString(name), nullptr, false);
        if (parsed.is_object() && parsed.contains("value")) {
            try {
                _value = parsed["value"].get<T>();
            } catch (const nlohmann::json::exception&) {
            }
        }
        return _value;
    }
    /// Stores a changed value.
    void SetValue(const T& v) {
        if (v == _value) return;
        Save(v);
    }
    /// Stores the value unconditionally.
    void Save(const T& v) {
        _value = v;
        Engine::PlayerPrefs::SetString(name, nlohmann::json{{"value", v}}.dump());
    }
    /// Reads as its value.
    operator T() { return value(); }

    std::string name;  ///< The preference key.

private:
    T _value;
};

}  // namespace Korvel::Internal

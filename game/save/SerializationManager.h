// Reads and writes the two save files in the data dir. Writes are crash-safe: the new text goes to a
// temporary file that is flushed and renamed over the old one, and the previous good file is kept as a backup
// that is loaded when the main file turns out damaged.
#pragma once

#include <string>

#include "game/save/GameSaveData.h"

namespace DEV::Scripts::Save {

/// Static reader and writer of SaveData.json and Settings.json.
class SerializationManager {
public:
    /// Path of the progress file: data dir + "/SaveData.json".
    static std::string gameSaveDataPath();
    /// Path of the settings file: data dir + "/Settings.json".
    static std::string settingsSaveDataPath();

    /// Replaces the progress file with the record; false (and an error line) when the write failed.
    static bool SaveGameData(const GameSaveData& gameSaveData);
    /// Replaces the settings file with the record; false (and an error line) when the write failed.
    static bool SaveSettingsData(const SettingsSaveData& settingsSaveData);
    /// The progress record from its file: defaults when missing or empty, the backup or defaults when
    /// invalid.
    static GameSaveData LoadGameData();
    /// The settings record from its file (sound on, music on, vibrations off by default).
    static SettingsSaveData LoadSettingsData();
    /// The whole file as text, or the empty text when there is no file there.
    static std::string GetByteStringFromSaveFile(const std::string& filePath);
};

}  // namespace DEV::Scripts::Save

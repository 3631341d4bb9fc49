// Owner of the settings file (sound, music, haptics switches). The record is shared by the whole program;
// creating the service loads it, every toggle writes it back.
#pragma once

#include "engine/core/Object.h"
#include "game/save/GameSaveData.h"

namespace DEV::Scripts::Save {

/// Project service of the settings file.
class SettingsSaveManager : public Engine::Object {
public:
    /// Loads the settings file into the shared record.
    SettingsSaveManager();

    /// The shared settings record.
    static Save::SettingsSaveData& SettingsSaveData();
    /// Replaces the shared record in memory (not saved).
    static void SetSettingsSaveData(const Save::SettingsSaveData& data);
    /// Inverts the sound switch and saves.
    static void ToggleSound();
    /// Inverts the music switch and saves.
    static void ToggleMusic();
    /// Inverts the vibrations switch and saves.
    static void ToggleVibrations();
    /// Writes the shared record to the settings file.
    static void SaveSettingsData();
    /// Back to sound on, music on, vibrations off, saved.
    static void Reset();
};

}  // namespace DEV::Scripts::Save

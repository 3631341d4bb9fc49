// The record lives in a function-level static so it exists before any service does.
#include "game/save/SettingsSaveManager.h"

#include "game/save/SerializationManager.h"

namespace DEV::Scripts::Save {

namespace {
// Every instance of the manager works on this one record, which is created on the first call.
Save::SettingsSaveData& Shared() {
    static Save::SettingsSaveData data;
    return data;
}
}  // namespace

// Constructing another manager reloads the file over the shared record, dropping changes not yet
// saved.
SettingsSaveManager::SettingsSaveManager() {
    Shared() = SerializationManager::LoadSettingsData();
}

// Hands out the live record: edits through it show everywhere at once but reach the disk only with
// the next save.
Save::SettingsSaveData& SettingsSaveManager::SettingsSaveData() {
    return Shared();
}

void SettingsSaveManager::SetSettingsSaveData(const Save::SettingsSaveData& data) {
    Shared() = data;
}

void SettingsSaveManager::ToggleSound() {
    Shared().SoundEnabled = !Shared().SoundEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::ToggleMusic() {
    Shared().MusicEnabled = !Shared().MusicEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::ToggleVibrations() {
    Shared().VibrationsEnabled = !Shared().VibrationsEnabled;
    SaveSettingsData();
}

void SettingsSaveManager::SaveSettingsData() {
    SerializationManager::SaveSettingsData(Shared());
}

void SettingsSaveManager::Reset() {
    // The Save:: qualifier is needed because the plain name means the member function here.
    Shared() = Save::SettingsSaveData{};
    SaveSettingsData();
}

}  // namespace DEV::Scripts::Save

// One load path and one save path, shared by both records. A damaged main file is reported with the error
// line players' support scripts look for; it stays on disk until the next save so it can be inspected, and it
// is never promoted to backup, so the last good file survives any number of saves after damage.
#include "game/save/SerializationManager.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataDir.h"
#include "game/save/SaveJson.h"

namespace DEV::Scripts::Save {

namespace {

template <typename Record>
bool SaveRecord(const std::string& path, const Record& record) {
    Engine::AtomicWriteDef def;
    def.backupCheck = [](std::string_view text) {
        Record scratch;
        return SaveJson::FromJson(text, scratch);
    };
    std::string error;
    if (Engine::AtomicFile::Replace(path, SaveJson::ToJson(record), def, &error)) return true;
    Engine::Log::Error("Could not write the save file {}: {}", path, error);
    return false;
}

template <typename Record>
Record LoadRecord(const std::string& path) {
    const Engine::FileReadResult main = Engine::AtomicFile::Read(path);
    if (main.status == Engine::FileReadStatus::Missing) return Record{};
    std::string why = main.error;
    if (main.status == Engine::FileReadStatus::Ok) {
        if (main.text.empty()) return Record{};
        Record record;
        if (SaveJson::FromJson(main.text, record, &why)) return record;
    }
    Engine::Log::Error("The save file in {} was invalid!", path);
    Engine::Log::Warning("Save file problem: {}", why);

    const std::string backupPath = Engine::AtomicFile::BackupPath(path);
    const Engine::FileReadResult backup = Engine::AtomicFile::Read(backupPath);
    if (backup.status == Engine::FileReadStatus::Ok && !backup.text.empty()) {
        Record record;
        if (SaveJson::FromJson(backup.text, record)) {
            Engine::Log::Warning("Loaded the backup save file {} instead", backupPath);
            return record;
        }
    }
    Engine::Log::Warning("No valid backup save file at {}: starting from the defaults", backupPath);
    return Record{};
}

}  // namespace

std::string SerializationManager::gameSaveDataPath() {
    return Engine::DataDir::File("SaveData.json");
}

std::string SerializationManager::settingsSaveDataPath() {
    return Engine::DataDir::File("Settings.json");
}

bool SerializationManager::SaveGameData(const GameSaveData& gameSaveData) {
    return SaveRecord(gameSaveDataPath(), gameSaveData);
}

bool SerializationManager::SaveSettingsData(const SettingsSaveData& settingsSaveData) {
    return SaveRecord(settingsSaveDataPath(), settingsSaveData);
}

GameSaveData SerializationManager::LoadGameData() {
    return LoadRecord<GameSaveData>(gameSaveDataPath());
}

SettingsSaveData SerializationManager::LoadSettingsData() {
    return LoadRecord<SettingsSaveData>(settingsSaveDataPath());
}

std::string SerializationManager::GetByteStringFromSaveFile(const std::string& filePath) {
    Engine::FileReadResult r = Engine::AtomicFile::Read(filePath);
    return r.status == Engine::FileReadStatus::Ok ? std::move(r.text) : std::string();
}

}  // namespace DEV::Scripts::Save

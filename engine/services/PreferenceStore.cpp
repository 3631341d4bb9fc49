// The preference file: {"ints":{...},"floats":{...},"strings":{...}}. Floats are stored as the exact double
// of the float so they read back bit for bit; the few values JSON cannot hold (NaN, infinities) are stored as
// texts in the float section, so a stray NaN cannot make the whole file unreadable.
#include "engine/services/PreferenceStore.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/DataDir.h"
#include "engine/services/JsonText.h"
#include "engine/services/PreferenceWriter.h"

namespace Engine {

namespace {

constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

bool FloatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(d);
    return true;
}

struct SharedStore {
    std::unique_ptr<PreferenceStore> store;
    std::string folder;  // the data dir it was opened in
};

SharedStore& SharedSlot() {
    static SharedStore shared;
    return shared;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path)
    : _path(std::move(path)), _writer(std::make_unique<PreferenceWriter>(_path)) {
    Load();
}

// The writer finishes what it was handed before it goes, so no write of this store outlives it. A store that
// goes (the shared one closed or moved to another data dir) counts as a change: whatever was read from it
// may read differently from the store opened next.
PreferenceStore::~PreferenceStore() {
    ++_changeCount;
}

void PreferenceStore::Changed() {
    _dirty = true;
    ++_changeCount;
}

void PreferenceStore::Load() {
    // Whatever the file holds, it replaces what was there.
    ++_changeCount;
    _entries.clear();
    _dirty = false;
    const FileReadResult main = AtomicFile::Read(_path);
    if (main.status == FileReadStatus::Missing || (main.status == FileReadStatus::Ok && main.text.empty()))
        return;
    std::string why = main.error;
    if (main.status == FileReadStatus::Ok && ParseText(main.text, _entries, &why)) return;

    Log::Error("The preference file in {} was invalid!", _path);
    Log::Warning("Preference file problem: {}", why);
    _entries.clear();
    const std::string backupPath = AtomicFile::BackupPath(_path);
    const FileReadResult backup = AtomicFile::Read(backupPath);
    if (backup.status == FileReadStatus::Ok && !backup.text.empty() && ParseText(backup.text, _entries)) {
        Log::Warning("Loaded the preferences from the backup {}", backupPath);
        return;
    }
    _entries.clear();
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : std::get_if<T>(&it->second);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
    const int32_t* v = Find<int32_t>(key);
    return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void PreferenceStore::Store(std::string_view key, PreferenceValue value) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) {
        _entries.emplace(std::string(key), std::move(value));
        Changed();
        return;
    }
    // Bitwise float comparison would call NaN changed forever; equal values need no write either way.
    const bool same =
        it->second.index() == value.index() &&
        (std::holds_alternative<float>(value)
             ? std::memcmp(&std::get<float>(it->second), &std::get<float>(value), sizeof(float)) == 0
             : it->second == value);
    if (same) return;
    it->second = std::move(value);
    Changed();
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    Store(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _entries.find(key) != _entries.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _entries.find(key);
    if (it == _entries.end()) return;
    _entries.erase(it);
    Changed();
}

void PreferenceStore::DeleteAll() {
    // Even an empty store must reach the disk, or the old keys would come back on the next start.
    _entries.clear();
    Changed();
}

bool PreferenceStore::Save() {
    // With nothing new, the write in the background decides; if it failed, it is redone here.
    if (!_dirty && _writer->Wait()) return true;
    _dirty = false;
    return _writer->WriteNow(_entries);
}

void PreferenceStore::SaveInBackground() {
    if (!IsDirty()) return;
    _dirty = false;
    _writer->Post(_entries);
}

bool PreferenceStore::WaitForWrites() {
    return _writer->Wait();
}

bool PreferenceStore::HasWaitingCopy() {
    return _writer->HasWaiting();
}

bool PreferenceStore::IsDirty() const {
    return _dirty || _writer->NewestFailed();
}

void PreferenceStore::SetFileWriter(PreferenceFileWriter write) {
    _writer->SetWrite(std::move(write));
}

std::string PreferenceStore::ToText(const PreferenceEntries& entries) {
    nlohmann::json ints = nlohmann::json::object();
    nlohmann::json floats = nlohmann::json::object();
    nlohmann::json strings = nlohmann::json::object();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<int32_t>(&value))
            ints[key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root[kInts] = std::move(ints);
    root[kFloats] = std::move(floats);
    root[kStrings] = std::move(strings);
    return JsonText::DumpLine(root);
}

bool PreferenceStore::ParseText(std::string_view text, PreferenceEntries& out, std::string* error) {
    out.clear();
    nlohmann::json root;
    if (!JsonText::Parse(text, root, error, 4)) return false;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        out.clear();
        return false;
    };
    if (!root.is_object()) return fail("the top level is not an object");
    auto section = [&](const char* name) -> const nlohmann::json* {
        const auto it = root.find(name);
        return it == root.end() ? nullptr : &*it;
    };
    // Sections are read ints, floats, strings: a key repeated across sections keeps the last one.
    if (const nlohmann::json* ints = section(kInts)) {
        if (!ints->is_object()) return fail("\"ints\" is not an object");
        for (const auto& [key, v] : ints->items()) {
            if (!JsonText::IsInt32(v)) return fail("\"" + key + "\" is not a 32-bit integer");
            out[key] = static_cast<int32_t>(v.get<int64_t>());
        }
    }
    if (const nlohmann::json* floats = section(kFloats)) {
        if (!floats->is_object()) return fail("\"floats\" is not an object");
        for (const auto& [key, v] : floats->items()) {
            float f = 0;
            if (!FloatFromJson(v, f)) return fail("\"" + key + "\" is not a float");
            out[key] = f;
        }
    }
    if (const nlohmann::json* strings = section(kStrings)) {
        if (!strings->is_object()) return fail("\"strings\" is not an object");
        for (const auto& [key, v] : strings->items()) {
            if (!v.is_string()) return fail("\"" + key + "\" is not a text");
            out[key] = v.get<std::string>();
        }
    }
    return true;
}

PreferenceStore& PreferenceStore::Shared() {
    SharedStore& shared = SharedSlot();
    if (shared.store && shared.folder == DataDir::Path()) return *shared.store;
    // Moving the data dir closes the store first; this catches a store opened before any was set.
    CloseShared();
    DataDir::AddBeforeChange(&CloseShared);
    shared.folder = DataDir::Path();
    shared.store = std::make_unique<PreferenceStore>(DataDir::File(kFileName));
    return *shared.store;
}

void PreferenceStore::CloseShared() {
    SharedStore& shared = SharedSlot();
    if (!shared.store) return;
    shared.store->Save();
    shared.store.reset();
}

}  // namespace Engine

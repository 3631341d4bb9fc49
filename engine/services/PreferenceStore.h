// The key-value preference store: integers, floats and texts under string keys, kept in one JSON file in the
// data dir. Writes go to memory and reach the disk on Save (atomically, with a backup), so a burst of small
// changes during play costs one flush instead of one per change; during play the autosave hands that flush
// to the store's writer thread, so the frame never waits on the disk.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class PreferenceWriter;

/// One stored value; a key holds exactly one type at a time.
using PreferenceValue = std::variant<int32_t, float, std::string>;
/// Every key with its value, sorted by key (the file lists them in this order).
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;
/// Puts one set of entries into the file at path; false (with the reason in error) when it could not.
using PreferenceFileWriter =
    std::function<bool(const std::string& path, const PreferenceEntries& entries, std::string* error)>;

/// A preference file held in memory. Reads of a missing key, or of a key of another type, give the default.
class PreferenceStore {
public:
    /// The file name of the shared store inside the data dir.
    static constexpr const char* kFileName = "Preferences.json";

    /// Opens the store kept at path; a missing file is an empty store, a damaged one falls back to its
    /// backup.
    explicit PreferenceStore(std::string path);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// The integer under key, or fallback when absent or not an integer.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    /// The float under key, or fallback when absent or not a float.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// The text under key, or fallback when absent or not a text.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Stores an integer (replacing a value of any type).
    void SetInt(std::string_view key, int32_t value);
    /// Stores a float (replacing a value of any type).
    void SetFloat(std::string_view key, float value);
    /// Stores a text (replacing a value of any type).
    void SetString(std::string_view key, std::string_view value);
    /// Whether the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    /// Removes one key.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Writes the store to its file if anything changed since the last write, after any write still in the
    /// background, and returns once the disk has it; false if the write failed.
    bool Save();
    /// Hands the changes to the writer thread and returns at once (the autosave during play).
    void SaveInBackground();
    /// Waits until every change handed to the writer thread is on the disk; false if the newest write failed.
    bool WaitForWrites();
    /// Whether memory holds changes not yet handed to a write, or the newest write failed and must be redone.
    bool IsDirty() const;
    /// Whether a copy handed to the background still waits for its turn (may be asked from any thread).
    bool HasWaitingCopy();
    /// Number of keys.
    size_t Count() const { return _entries.size(); }
    /// Every key and value.
    const PreferenceEntries& Entries() const { return _entries; }
    /// The file this store lives in.
    const std::string& Path() const { return _path; }
    /// Replaces how the file is written (tests watch the thread or hold a write); empty restores the
    /// atomic replace. Takes effect once the writes handed over are done.
    void SetFileWriter(PreferenceFileWriter write);

    /// The store's JSON text for a set of entries (one line, keys sorted, grouped by type).
    static std::string ToText(const PreferenceEntries& entries);
    /// Parses a store's JSON text; false (with the reason) when it is not a valid store.
    static bool ParseText(std::string_view text, PreferenceEntries& out, std::string* error = nullptr);

    /// Moves on every change of any store's entries and whenever a store is opened or closed, so a value read
    /// from the shared store holds while this count does (per-frame readers keep their value against it).
    static uint64_t ChangeCount() { return _changeCount; }

    /// The game's store in the data dir, opened on first use and reopened when the data dir changes.
    static PreferenceStore& Shared();
    /// Saves and closes the shared store, returning once the disk has everything (shutdown, a change of data
    /// dir, and tests that reopen it from disk).
    static void CloseShared();

private:
    void Load();
    template <typename T>
    const T* Find(std::string_view key) const;
    void Store(std::string_view key, PreferenceValue value);
    /// Marks the entries changed: dirty for the next write, and a new change count for every reader.
    void Changed();

    std::string _path;
    PreferenceEntries _entries;
    bool _dirty = false;  // changed since the last copy handed to the writer
    std::unique_ptr<PreferenceWriter> _writer;
    static inline uint64_t _changeCount = 1;
};

/// Static access to the shared store, for code that reads like the platform's player preferences.
class PlayerPrefs {
public:
    /// The integer under key, or fallback.
    static int32_t GetInt(std::string_view key, int32_t fallback = 0) {
        return PreferenceStore::Shared().GetInt(key, fallback);
    }
    /// The float under key, or fallback.
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return PreferenceStore::Shared().GetFloat(key, fallback);
    }
    /// The text under key, or fallback.
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return PreferenceStore::Shared().GetString(key, fallback);
    }
    /// Stores an integer.
    static void SetInt(std::string_view key, int32_t value) { PreferenceStore::Shared().SetInt(key, value); }
    /// Stores a float.
    static void SetFloat(std::string_view key, float value) {
        PreferenceStore::Shared().SetFloat(key, value);
    }
    /// Stores a text.
    static void SetString(std::string_view key, std::string_view value) {
        PreferenceStore::Shared().SetString(key, value);
    }
    /// Whether the key exists.
    static bool HasKey(std::string_view key) { return PreferenceStore::Shared().HasKey(key); }
    /// Removes one key.
    static void DeleteKey(std::string_view key) { PreferenceStore::Shared().DeleteKey(key); }
    /// Removes every key.
    static void DeleteAll() { PreferenceStore::Shared().DeleteAll(); }
    /// Writes pending changes to the disk now and returns once they are there.
    static bool Save() { return PreferenceStore::Shared().Save(); }
};

}  // namespace Engine

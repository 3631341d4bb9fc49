// Every write of a file goes through one mutex-guarded "busy" flag, whether the thread or the caller does it,
// so two writes never share the temporary file and an older copy can never be renamed over a newer one.
#include "engine/services/PreferenceWriter.h"

#include "engine/core/Log.h"
#include "engine/services/AtomicFile.h"

namespace Engine {

PreferenceWriter::PreferenceWriter(std::string path, PreferenceFileWriter write)
    : _path(std::move(path)), _write(write ? std::move(write) : PreferenceFileWriter(&WriteFile)) {}

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

bool PreferenceWriter::WriteFile(const std::string& path, const PreferenceEntries& entries,
                                 std::string* error) {
    AtomicWriteDef def;
    def.backupCheck = [](std::string_view text) {
        PreferenceEntries scratch;
        return PreferenceStore::ParseText(text, scratch);
    };
    return AtomicFile::Replace(path, PreferenceStore::ToText(entries), def, error);
}

void PreferenceWriter::Post(PreferenceEntries entries) {
    std::optional<PreferenceEntries> overtaken;  // a copy still waiting, freed after the unlock
    {
        std::lock_guard lock(_mutex);
        overtaken.swap(_waiting);
        _waiting.emplace(std::move(entries));
        _waitingTicket = ++_newest;
        _newestFailed.store(false, std::memory_order_release);
        if (!_thread.joinable()) _thread = std::thread(&PreferenceWriter::Run, this);
    }
    // Woken after the unlock, the thread does not wake only to block on the mutex the frame still holds.
    _changed.notify_all();
}

bool PreferenceWriter::WriteNow(const PreferenceEntries& entries) {
    std::unique_lock lock(_mutex);
    _waiting.reset();
    const uint64_t ticket = ++_newest;
    _newestFailed.store(false, std::memory_order_release);
    _changed.wait(lock, [&] { return !_busy; });
    _busy = true;
    lock.unlock();
    const bool ok = Write(entries);
    lock.lock();
    Finish(ticket, ok);
    return ok;
}

bool PreferenceWriter::HasWaiting() {
    std::lock_guard lock(_mutex);
    return _waiting.has_value();
}

bool PreferenceWriter::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_waiting && !_busy; });
    return !_newestFailed.load(std::memory_order_acquire);
}

void PreferenceWriter::SetWrite(PreferenceFileWriter write) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_waiting && !_busy; });
    _write = write ? std::move(write) : PreferenceFileWriter(&WriteFile);
}

void PreferenceWriter::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [&] { return (_waiting && !_busy) || (_stop && !_waiting); });
        if (!_waiting) return;
        const uint64_t ticket = _waitingTicket;
        bool ok;
        {
            const PreferenceEntries entries = std::move(*_waiting);
            _waiting.reset();
            _busy = true;
            lock.unlock();
            ok = Write(entries);
        }
        lock.lock();
        Finish(ticket, ok);
    }
}

bool PreferenceWriter::Write(const PreferenceEntries& entries) {
    std::string error;
    if (_write(_path, entries, &error)) return true;
    Log::Error("Could not write the preference file {}: {}", _path, error);
    return false;
}

void PreferenceWriter::Finish(uint64_t ticket, bool ok) {
    _busy = false;
    if (ticket == _newest) _newestFailed.store(!ok, std::memory_order_release);
    _changed.notify_all();
}

}  // namespace Engine

// The preference file's writer thread. The main thread hands it a copy of the entries and goes on with its
// frame; the thread turns the copy into text and does the atomic replace with its flushes, which on a phone
// can take tens of milliseconds. One thread per file keeps the writes in the order they were handed over,
// and a copy still waiting when a newer one comes is dropped, since the newer holds all it had.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/PreferenceStore.h"

namespace Engine {

/// Writes one preference file, in the background or on the calling thread, one write at a time.
class PreferenceWriter {
public:
    /// A writer for the file at path, using write (WriteFile when empty); the thread starts with the first
    /// Post.
    explicit PreferenceWriter(std::string path, PreferenceFileWriter write = {});
    /// Finishes every copy handed over, then stops the thread.
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    /// The store's own write: the atomic replace, keeping the file it replaces as the backup when it parses.
    static bool WriteFile(const std::string& path, const PreferenceEntries& entries, std::string* error);

    /// Hands a copy to the thread and returns at once; a copy the thread has not begun is replaced by it.
    void Post(PreferenceEntries entries);
    /// Writes on the calling thread once the write in flight is done, dropping a copy not yet begun; false
    /// if the write failed.
    bool WriteNow(const PreferenceEntries& entries);
    /// Waits until no copy waits and none is being written; false when the newest one failed.
    bool Wait();
    /// Whether the newest copy handed over has failed to reach the disk (and must be written again).
    bool NewestFailed() const { return _newestFailed.load(std::memory_order_acquire); }
    /// Whether a copy waits for the thread (the one being written does not wait).
    bool HasWaiting();
    /// Replaces the write (tests watch or hold it), once the copies handed over are written.
    void SetWrite(PreferenceFileWriter write);

private:
    void Run();
    bool Write(const PreferenceEntries& entries);
    void Finish(uint64_t ticket, bool ok);

    const std::string _path;
    PreferenceFileWriter _write;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<PreferenceEntries> _waiting;
    uint64_t _waitingTicket = 0;
    uint64_t _newest = 0;  // ticket of the newest copy handed over, so a late older outcome is ignored
    bool _busy = false;
    bool _stop = false;
    std::atomic<bool> _newestFailed{false};
    std::thread _thread;
};

}  // namespace Engine

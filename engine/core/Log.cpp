// The log's sinks: console, file and listeners. Main-thread use, but guarded so worker threads may log too.
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <vector>

namespace Engine {

namespace {
// Sends each log line to the console, an optional file and the registered listeners, all held in
// one shared state behind one mutex. Write does this for every level: it counts errors and prints
// under the lock, then calls copies of the listeners once the lock is released. LogCapture is such
// a listener, registered for as long as it lives, and its queries search the lines it has stored.
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool console = true;
    int nextId = 1;
    int errors = 0;
    std::vector<std::pair<int, Log::Listener>> listeners;
};
LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "INFO";
}
}  // namespace

std::string UtcTimestamp(char separator) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // std::tm stops at whole seconds, so the milliseconds come from the same clock reading: 12.345
    // s since the epoch gives 345.
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    // Fills the caller's own struct, whereas gmtime would share one buffer between threads.
    gmtime_r(&t, &tm);
    char date[16], time[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    return fmt::format("{}{}{}.{:03d}", date, separator, time, ms);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    // The mutex is not recursive: a listener that logs or removes itself would deadlock if it were
    // called under the lock.
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (level == LogLevel::Error) ++s.errors;
        if (s.console) {
            FILE* out = level == LogLevel::Info ? stdout : stderr;
            fmt::print(out, "{} {}\n", LevelName(level), message);
            std::fflush(out);
        }
        if (s.file) {
            fmt::print(s.file, "{} {} {}\n", UtcTimestamp(' '), LevelName(level), message);
            // Flushing each line hands it to the system, so it outlasts a crash of the process.
            std::fflush(s.file);
        }
        for (auto& [id, l] : s.listeners)
            listeners.push_back(l);
    }
    for (auto& l : listeners)
        l(level, message);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // If the file cannot be opened the pointer is null, and Write then skips file output without a
    // message.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetConsole(bool on) {
    std::lock_guard lock(State().mutex);
    State().console = on;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer listener.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

int Log::ErrorCount() {
    std::lock_guard lock(State().mutex);
    return State().errors;
}

LogCapture::LogCapture() {
    // The listener holds this object's address, which is why a capture cannot be copied. The text
    // is copied because the view need not outlive the call.
    _id = Log::AddListener(
        [this](LogLevel level, std::string_view m) { _lines.emplace_back(level, std::string(m)); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
}

bool LogCapture::Has(std::string_view text) const {
    for (auto& [level, m] : _lines)
        if (m == text) return true;
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& [level, m] : _lines)
        if (m.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& [l, m] : _lines)
        n += l == level;
    return n;
}

}  // namespace Engine

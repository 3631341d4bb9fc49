// Logging to standard output and to log.txt in the data dir; tests can listen to every line.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The current UTC time as "YYYY-MM-DD<separator>HH:MM:SS.mmm" (log files use ' ', ISO 8601 uses 'T').
std::string UtcTimestamp(char separator = ' ');

/// Severity of a log line.
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// The process-wide log. Lines read "LEVEL message"; the file adds a time stamp in front.
class Log {
public:
    /// A listener sees each line's level and its message text (no prefix).
    using Listener = std::function<void(LogLevel, std::string_view)>;

    /// Writes an info line.
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    /// Writes a warning line.
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    /// Writes an error line.
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    /// Writes one line at the given level.
    static void Write(LogLevel level, std::string_view message);

    /// Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    /// Turns standard-output echo on or off (tests keep it quiet).
    static void SetConsole(bool on);
    /// Adds a listener; returns its id for RemoveListener.
    static int AddListener(Listener listener);
    /// Removes a listener by id.
    static void RemoveListener(int id);
    /// Number of error lines written since start (the autoplay report uses it).
    static int ErrorCount();
};

/// Collects log lines while alive; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    /// Whether any line's message equals text exactly.
    bool Has(std::string_view text) const;
    /// Whether any line's message contains text.
    bool Contains(std::string_view text) const;
    /// Number of lines at a level.
    int Count(LogLevel level) const;
    /// Every message in order.
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return _lines; }

private:
    int _id;
    std::vector<std::pair<LogLevel, std::string>> _lines;
};

}  // namespace Engine

// Seconds counted from the first instant of the calendar, the clock the analytics play-time reports use.
#pragma once

#include <chrono>
#include <cstdint>

namespace DEV::Scripts::Utils {

/// Helpers on UTC calendar times.
class DateTimeExtensions final {
public:
    DateTimeExtensions() = delete;

    /// 100-nanosecond ticks from 0001-01-01T00:00:00 to 1970-01-01T00:00:00 (proleptic Gregorian, UTC).
    static constexpr int64_t kTicksToUnixEpoch = 621'355'968'000'000'000;
    /// Ticks per second.
    static constexpr double kTicksPerSecond = 10'000'000.0;

    /// Seconds from 0001-01-01T00:00:00 UTC to dateTime, counted in whole 100 ns ticks (finer parts drop).
    /// Takes any system-clock time. Nanosecond time points only span 1678..2262; use sys_seconds or coarser
    /// (sys_days, microseconds) for dates further out.
    template <typename Duration>
    static double TotalSeconds(std::chrono::sys_time<Duration> dateTime) {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        const Ticks sinceEpoch = std::chrono::floor<Ticks>(dateTime.time_since_epoch());
        return static_cast<double>(sinceEpoch.count() + kTicksToUnixEpoch) / kTicksPerSecond;
    }
};

}  // namespace DEV::Scripts::Utils

// Where analytics events end up on our platform: one JSON object per line in analytics.jsonl in the data dir
// (time, name, parameters) and a debug log line, so balancing and soak runs can read what a player did.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// One named event parameter: a number or a text.
struct AnalyticsParameter {
    std::string name;                         ///< Parameter name as the game sends it.
    std::variant<double, std::string> value;  ///< Its value.
};

/// One event as it was recorded.
struct AnalyticsEvent {
    std::string time;                            ///< UTC time stamp, ISO 8601 with milliseconds.
    std::string name;                            ///< Event name exactly as sent.
    std::vector<AnalyticsParameter> parameters;  ///< Parameters in the order sent.
};

/// The process-wide analytics sink. Main-thread use.
class AnalyticsSink {
public:
    /// File name of the event log inside the data dir.
    static constexpr const char* kFileName = "analytics.jsonl";
    /// A listener sees every event as it is recorded (tests, the autoplay report).
    using Listener = std::function<void(const AnalyticsEvent&)>;

    /// Records an event: appends its line to the data dir's analytics.jsonl and logs it.
    static void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});
    /// The JSON line an event is stored as (without the newline).
    static std::string ToLine(const AnalyticsEvent& event);
    /// Adds a listener; returns its id for RemoveListener.
    static int AddListener(Listener listener);
    /// Removes a listener by id.
    static void RemoveListener(int id);
};

}  // namespace Engine

// Every map level becomes one parameter of the recorded event, outermost first.
#include "game/services/analytics/AnalyticsEventSender.h"

#include <fmt/format.h>

#include "engine/services/AnalyticsSink.h"

namespace DEV::Scripts::Services {

using Engine::AnalyticsParameter;
using Engine::AnalyticsSink;

namespace {
// Turns each call into a flat list of name-value pairs, logged under the first argument, which is
// also the first pair's key. In the longer forms the value of one pair becomes the key of the
// next, so the nesting can be followed through the list. Nothing is kept between calls.
std::string FloatText(float v) {
    // Formats the float before any widening: 0.1f gives "0.1", while the same value as a double
    // would print as 0.10000000149011612.
    return fmt::format("{0}", v);
}
}  // namespace

void AnalyticsEventSender::SendAdEvent(const std::string& kind, const std::string& what) {
    AnalyticsSink::LogEvent(kind, {{kind, what}});
}
void AnalyticsEventSender::SendDesignEvent(const std::string& name, float value) {
    AnalyticsSink::LogEvent(name, {{name, static_cast<double>(value)}});
}
void AnalyticsEventSender::SendDesignEvent(const std::string& name, const std::string& text) {
    AnalyticsSink::LogEvent(name, {{name, text}});
}
void AnalyticsEventSender::SendDesignEvent(const std::string& name, const std::string& detail,
                                           const std::string& value) {
    // The detail appears twice, as value and then as key: ("Shop", "Skin", "Red") gives {Shop:
    // Skin}, {Skin: Red}.
    AnalyticsSink::LogEvent(name, {{name, detail}, {detail, value}});
}
void AnalyticsEventSender::SendDesignEvent(const std::string& name, const std::string& detail, float value) {
    AnalyticsSink::LogEvent(name, {{name, detail}, {detail, static_cast<double>(value)}});
}
// For example ("Level", "Time", 2.5, 7) gives {Level: Time}, {Time: 2.5}, {"2.5": 7}.
void AnalyticsEventSender::SendDesignEvent(const std::string& name, const std::string& detail, float value,
                                           float extra) {
    // The middle level is keyed by the value's text, as the map of maps keys it.
    AnalyticsSink::LogEvent(name, {{name, detail},
                                   {detail, static_cast<double>(value)},
                                   {FloatText(value), static_cast<double>(extra)}});
}
void AnalyticsEventSender::SendProgressionEvent(const std::string& a, const std::string& b) {
    AnalyticsSink::LogEvent(a, {{a, b}});
}

}  // namespace DEV::Scripts::Services

// Design, progression and advert events of the game. Each call assembles the event's fields as nested
// name-value maps and records them through the analytics sink under the event's first name.
#pragma once

#include <string>

namespace DEV::Scripts::Services {

/// Static sender of the game's design, progression and advert events.
class AnalyticsEventSender {
public:
    /// An advert event: { kind: what } ("RewardedVideo"/"Interstitial" and the reward or placement).
    static void SendAdEvent(const std::string& kind, const std::string& what);
    /// { name: value }.
    static void SendDesignEvent(const std::string& name, float value);
    /// { name: text }.
    static void SendDesignEvent(const std::string& name, const std::string& text);
    /// { name: detail } with { detail: value }.
    static void SendDesignEvent(const std::string& name, const std::string& detail, const std::string& value);
    /// { name: detail } with { detail: value }.
    static void SendDesignEvent(const std::string& name, const std::string& detail, float value);
    /// { name: detail }, { detail: value } and { value: extra }.
    static void SendDesignEvent(const std::string& name, const std::string& detail, float value, float extra);
    /// { a: b }.
    static void SendProgressionEvent(const std::string& a, const std::string& b);
};

}  // namespace DEV::Scripts::Services

// The texts of the local notifications shipped with the game. Nothing schedules them on this platform.
#pragma once

#include <string>
#include <vector>

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal::Notifications {

/// One notification's title and message.
struct NotificationDescription {
    std::string _title;
    std::string _message;
    const std::string& Title() const { return _title; }
    const std::string& Message() const { return _message; }
};

/// The notification texts record.
struct NotificationSettings {
    /// Resource key of the record.
    static inline const std::string RESOURCES_PATH = "Korvel/NotificationSettings";
    std::vector<NotificationDescription> _notifications;
    const std::vector<NotificationDescription>& Notifications() const { return _notifications; }
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Korvel::Internal::Notifications

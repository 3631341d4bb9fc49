// Notification texts record.
#include "game/services/sdk/NotificationSettings.h"

#include "engine/core/TypeRegistry.h"

namespace Korvel::Internal::Notifications {

// Registers the notification texts as two record types, the title-and-message entry first and then
// the record that holds a list of them.
void NotificationSettings::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<NotificationDescription>("NotificationDescription")
        .Field("_title", &NotificationDescription::_title)
        .Field("_message", &NotificationDescription::_message);
    registry.Record<NotificationSettings>("NotificationSettings")
        .Field("_notifications", &NotificationSettings::_notifications);
}

}  // namespace Korvel::Internal::Notifications

// Loading the SDK record. Secrets stay out of the repository and out of the log.
#include "game/services/sdk/KorvelSettings.h"

#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/sdk/NotificationSettings.h"

namespace Korvel::Internal {

// Builds the settings from two sources: the shipped record first, then environment variables laid
// over the three secret fields. Without a shipped record the result is null and the environment is
// not read.
std::shared_ptr<KorvelSettings> KorvelSettings::Load() {
    std::string error;
    auto shipped = Engine::AssetDatabase::Global().Load<KorvelSettings>(SETTING_RESOURCES_PATH, error);
    if (!shipped) return nullptr;
    // The secrets go into a copy, so the record held by the asset database never carries them.
    auto settings = std::make_shared<KorvelSettings>(*shipped);
    // An unset variable yields null and keeps the field as loaded; one set to empty text still
    // overwrites it.
    if (const char* s = std::getenv("JB_ANDROID_ANALYTICS_SECRET")) settings->androidSecretKey = s;
    if (const char* s = std::getenv("JB_IOS_ANALYTICS_SECRET")) settings->iosSecretKey = s;
    if (const char* s = std::getenv("JB_MEDIATION_APP_KEY")) settings->mediationAppKey = s;
    return settings;
}

void KorvelSettings::RegisterType(Engine::TypeRegistry& registry) {
    // The two secret keys and mediationAppKey are not registered, so data cannot fill them through
    // this list; a new secret field should stay out of it too.
    registry.Record<KorvelSettings>("KorvelSettings")
        .Field("androidGameKey", &KorvelSettings::androidGameKey)
        .Field("iosGameKey", &KorvelSettings::iosGameKey)
        .Field("androidSocialAppId", &KorvelSettings::androidSocialAppId)
        .Field("iosSocialAppId", &KorvelSettings::iosSocialAppId)
        .Field("privacyPolicyLink", &KorvelSettings::privacyPolicyLink)
        .Field("termsOfServiceLink", &KorvelSettings::termsOfServiceLink)
        .Field("connectivityProbeUrl", &KorvelSettings::connectivityProbeUrl);
    // The notification texts are the SDK's other shipped record.
    Notifications::NotificationSettings::RegisterType(registry);
}

}  // namespace Korvel::Internal

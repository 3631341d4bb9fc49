// The in-house SDK's settings record shipped with the game: service keys and the legal links. Secret keys are
// never shipped in data: they come from the build's environment at start-up.
#pragma once

#include <memory>
#include <string>

namespace Engine {
class TypeRegistry;
}

namespace Korvel::Internal {

/// SDK configuration (service keys, social app ids, legal links).
struct KorvelSettings {
    /// Resource key of the record.
    static inline const std::string SETTING_RESOURCES_PATH = "Korvel/Settings";

    std::string androidGameKey;
    std::string androidSecretKey;  ///< Filled from JB_ANDROID_ANALYTICS_SECRET; empty in data.
    std::string iosGameKey;
    std::string iosSecretKey;  ///< Filled from JB_IOS_ANALYTICS_SECRET; empty in data.
    std::string androidSocialAppId;
    std::string iosSocialAppId;
    std::string privacyPolicyLink;
    std::string termsOfServiceLink;
    std::string mediationAppKey;       ///< Filled from JB_MEDIATION_APP_KEY; never in data or code.
    std::string connectivityProbeUrl;  ///< Plain address the connectivity probe asks ("http://...").

    /// Loads the record from data and the secrets from the environment; null when there is no record.
    static std::shared_ptr<KorvelSettings> Load();
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace Korvel::Internal

// The links come from the SDK record the bootstrap loaded; without a bootstrap the record is loaded here.
#include "game/services/sdk/LegalLinks.h"

#include "engine/services/UrlOpener.h"
#include "game/services/sdk/KorvelInternalBehaviour.h"
#include "game/services/sdk/KorvelSettings.h"

namespace Korvel::Internal {

namespace {
std::shared_ptr<const KorvelSettings> Current() {
    if (auto* sdk = KorvelInternalBehaviour::Instance(); sdk && sdk->Settings())
        return std::shared_ptr<const KorvelSettings>(std::shared_ptr<const KorvelSettings>{},
                                                     sdk->Settings());
    return KorvelSettings::Load();
}
}  // namespace

bool LegalLinks::Open(const std::string& link) {
    return Engine::UrlOpener::Open(link);
}
bool LegalLinks::OpenPrivacyPolicy() {
    auto s = Current();
    return s && Open(s->privacyPolicyLink);
}
bool LegalLinks::OpenTermsOfService() {
    auto s = Current();
    return s && Open(s->termsOfServiceLink);
}

}  // namespace Korvel::Internal

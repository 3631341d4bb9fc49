// The privacy-policy and terms-of-use links of the SDK record, opened in the system browser (https only).
#pragma once

#include <string>

namespace Korvel::Internal {

struct KorvelSettings;

/// Opens the legal links.
class LegalLinks {
public:
    /// Opens the privacy policy of the loaded settings; false when missing or refused.
    static bool OpenPrivacyPolicy();
    /// Opens the terms of use of the loaded settings; false when missing or refused.
    static bool OpenTermsOfService();
    /// Opens one link (refused unless https).
    static bool Open(const std::string& link);
};

}  // namespace Korvel::Internal

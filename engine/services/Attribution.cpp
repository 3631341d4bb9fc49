// Attribution state.
#include "engine/services/Attribution.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Two process-wide flags hold the whole state: Initialize sets the first and stores its argument
// in the second, a repeated call overwrites that argument, and Reset clears both.
bool gInitialized = false;
bool gConsentRequired = false;
}  // namespace

void Attribution::Initialize(bool consentRequired) {
    gInitialized = true;
    gConsentRequired = consentRequired;
    Log::Info("Attribution initialised (consent required: {})", consentRequired ? "yes" : "no");
}

bool Attribution::initialized() {
    return gInitialized;
}
bool Attribution::consentRequired() {
    return gConsentRequired;
}
void Attribution::Reset() {
    gInitialized = false;
    gConsentRequired = false;
}

}  // namespace Engine

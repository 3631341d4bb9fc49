// Reconnection requests.
#include "game/services/ads/DisconnectionAdRequester.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/ads/InternetChecker.h"

namespace DEV::Scripts::Services {

// Finds the internet checker and the advert manager on its own object, then polls the connection
// each fixed step. The first online step sends one request; further online steps do nothing until
// a step without connection rearms it. Both components must already be on that object when Awake
// runs.
void DisconnectionAdRequester::Awake() {
    internetChecker = gameObject()->GetComponent<InternetChecker>();
    currentMediationAdManager = gameObject()->GetComponent<ISAdManager>();
}

bool DisconnectionAdRequester::IsInternetAvailable() const {
    // A missing checker counts as no connection.
    return internetChecker && internetChecker->IsInternetAvilable();
}

void DisconnectionAdRequester::FixedUpdate() {
    if (!IsInternetAvailable()) {
        isConnectAfterDisconnect = false;
        _isAdWasRequestedAfterDisconnect = false;
        return;
    }
    isConnectAfterDisconnect = true;
    if (_isAdWasRequestedAfterDisconnect) return;
    Engine::Log::Info("Ads was requested after network connect");
    // Set before the request, so later online steps stop at the check above.
    _isAdWasRequestedAfterDisconnect = true;
    if (currentMediationAdManager) currentMediationAdManager->RequestAllAds();
}

void DisconnectionAdRequester::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DisconnectionAdRequester>("DisconnectionAdRequester");
}

}  // namespace DEV::Scripts::Services

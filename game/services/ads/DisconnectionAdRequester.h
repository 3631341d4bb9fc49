// Asks for adverts again when the connection comes back: this is what brings the banner up after start and
// after every loss and return of the network.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Services {

class IMediationAdManager;
class InternetChecker;

/// One advert request per regained connection.
class DisconnectionAdRequester : public Engine::Behaviour {
public:
    /// Whether adverts were requested since the last disconnection.
    bool IsAdWasRequestedAfterDisconnect() const { return _isAdWasRequestedAfterDisconnect; }
    /// The checker's flag.
    bool IsInternetAvailable() const;

    void Awake() override;
    void FixedUpdate() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool _isAdWasRequestedAfterDisconnect = false;
    InternetChecker* internetChecker = nullptr;
    bool isConnectAfterDisconnect = false;
    IMediationAdManager* currentMediationAdManager = nullptr;
};

}  // namespace DEV::Scripts::Services

// The probe runs on a worker and is polled once a frame, so the game never waits on the network.
#include "game/services/ads/InternetChecker.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/ConnectivityProbe.h"
#include "game/services/sdk/KorvelInternalBehaviour.h"
#include "game/services/sdk/KorvelSettings.h"

namespace DEV::Scripts::Services {

// Keeps one connectivity probe going at a time: FixedUpdate counts physics time and starts the
// probe, and Update collects its answer. The _running flag links the two, blocking a new start
// until the old answer has been read.
bool InternetChecker::isRequareInternetCheckRequest() const {
    return !_running && counter >= coldownTime;
}

void InternetChecker::Awake() {
    // An authored address wins over the SDK settings, which must already be loaded when this runs.
    if (!_probeUrl.empty()) return;
    if (auto* sdk = Korvel::Internal::KorvelInternalBehaviour::Instance(); sdk && sdk->Settings())
        _probeUrl = sdk->Settings()->connectivityProbeUrl;
}

void InternetChecker::FixedUpdate() {
    counter += Engine::Time::fixedDeltaTime();
    if (isRequareInternetCheckRequest()) {
        _running = true;
        // Reset at the start, not the end, so the default 5 seconds include the time the probe
        // itself takes.
        counter = 0;
        _probe = Engine::ConnectivityProbe::Start(_probeUrl, _timeout);
    }
}

void InternetChecker::Update() {
    if (!_probe || !_probe->IsDone()) return;
    // Read before reset() destroys the probe; until this point the previous answer stands.
    _isInternetAvilable = _probe->Succeeded();
    _probe.reset();
    _running = false;
}

InternetChecker::~InternetChecker() = default;

void InternetChecker::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<InternetChecker>("InternetChecker")
        .Field("coldownTime", &InternetChecker::coldownTime)
        .Field("_probeUrl", &InternetChecker::_probeUrl)
        .Field("_timeout", &InternetChecker::_timeout);
}

}  // namespace DEV::Scripts::Services

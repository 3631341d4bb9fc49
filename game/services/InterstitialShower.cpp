// Interstitial pacing. An allowed request restarts the clock and sends its advert event even when no
// interstitial was ready: the attempt, not the fill, is what the pacing counts.
#include "game/services/InterstitialShower.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AppLifecycle.h"
#include "game/core/EventManager.h"
#include "game/services/ads/ISAdManager.h"
#include "game/services/analytics/AnalyticsEventSender.h"

namespace DEV::Scripts::Services {

using Korvel::EventManager;
using Korvel::EventName;

float InterstitialShower::TimeSinceTheLastAdWasShown = 0.0f;

void InterstitialShower::Awake() {
    EventManager::Subscribe(EventName::DeathEnemy, this, &InterstitialShower::OnDeathEnemy);
    EventManager::Subscribe(EventName::BoxesDestroyed, this, &InterstitialShower::OnBoxesDestroyed);
}

void InterstitialShower::OnDeathEnemy() {
    TryShowingInter("INTER_OnDeathEnemy");
}
void InterstitialShower::OnBoxesDestroyed() {
    TryShowingInter("INTER_OnBoxesDestroyed");
}

void InterstitialShower::Update() {
    // A paused or backgrounded app is not play; a frozen time scale adds nothing either.
    if (Engine::AppLifecycle::paused()) return;
    TimeSinceTheLastAdWasShown += Engine::Time::deltaTime();
}

void InterstitialShower::TryShowingInter(const std::string& placement) {
    const bool allowed = TimeSinceTheLastAdWasShown >= IntersDelayValue;
    Engine::Log::Info("{}",
                      "TryShowingInter " + placement + ": " +
                          fmt::format("\n TimeSinceTheLastAdWasShown = {0};", TimeSinceTheLastAdWasShown) +
                          fmt::format("\n IntersDelayValue = {0};", IntersDelayValue) +
                          fmt::format("\n RESULT = {0}", allowed ? "True" : "False"));
    if (allowed) ShowInter(placement);
}

void InterstitialShower::ShowInter(const std::string& placement) {
    if (auto* ads = ISAdManager::Instance()) ads->ShowInterWithoutAdBreak(placement);
    AnalyticsEventSender::SendAdEvent("Interstitial", placement);
    TimeSinceTheLastAdWasShown = 0.0f;
}

void InterstitialShower::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<InterstitialShower>("InterstitialShower")
        .Method("TryShowingInter", &InterstitialShower::TryShowingInter);
}

}  // namespace DEV::Scripts::Services

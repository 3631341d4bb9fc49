// Interstitial pacing: every interstitial the game asks for passes through here, and one is allowed only
// after 40 seconds of focused play since the last advert. The clock is static so it keeps running across
// game-scene reloads; a rewarded video restarts it as well.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Services {

/// The game-scene service that decides whether an interstitial may be shown now.
class InterstitialShower : public Engine::Behaviour {
public:
    /// Seconds of focused play required between two interstitials.
    static constexpr float IntersDelayValue = 40.0f;
    /// Seconds of focused game time since the last advert (0 when the program starts).
    static float TimeSinceTheLastAdWasShown;

    /// The entry point of every interstitial: logs the pacing decision and shows one when 40 s have passed.
    void TryShowingInter(const std::string& placement);
    /// Asks for an interstitial now and restarts the pacing clock, whether or not one could be shown.
    void ShowInter(const std::string& placement);

    /// Subscribes the in-level moments (an enemy death, a broken box) that may bring an interstitial.
    void Awake() override;
    /// Advances the pacing clock by the frame's game time while the application has focus.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    void OnDeathEnemy();
    void OnBoxesDestroyed();
};

}  // namespace DEV::Scripts::Services

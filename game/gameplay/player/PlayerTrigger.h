// The trigger volume around the fighter that takes med-kits and skin try-on pickups.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class Collider;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {

class PlayerHealthController;

/// Heals from med-kits and dresses the fighter in try-on skins it walks into.
class PlayerTrigger : public Engine::Behaviour {
public:
    /// Injection: the save (the try-on), the screens (the level complete screen's offer) and the interstitial
    /// pacing.
    void Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade,
                   Services::InterstitialShower* interstitialShower);

    /// A med-kit entering heals (and may bring an interstitial); a try-on pickup entering is worn for the
    /// level. An object carrying both is handled as both, med-kit first.
    void OnTriggerEnter(Engine::Collider* other) override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Save::GameSaveManager* _gameSaveManager = nullptr;
    UI::UIFacade* _uiFacade = nullptr;
    Services::InterstitialShower* _interstitialShower = nullptr;
    PlayerHealthController* _playerHealthController = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

// Med-kits and try-on pickups taken by the fighter.
#include "game/gameplay/player/PlayerTrigger.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/gameplay/level/MedKit.h"
#include "game/gameplay/level/SkinForTestParent.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/save/GameSaveManager.h"
#include "game/services/InterstitialShower.h"
#include "game/services/ads/AdPlacements.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/screens/LevelCompleteScreen.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Reacts to objects entering the fighter's trigger volume. A med-kit heals through the health
// controller and may lead to an interstitial; a try-on pickup is consumed once, then described to
// the level complete screen and passed to the save. The injected services and the health
// controller are optional: each is checked before use, and a missing one skips only its own step.
void PlayerTrigger::Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade,
                              Services::InterstitialShower* interstitialShower) {
    _gameSaveManager = gameSaveManager;
    _uiFacade = uiFacade;
    _interstitialShower = interstitialShower;
}

void PlayerTrigger::OnTriggerEnter(Engine::Collider* other) {
    if (!other) return;
    Engine::GameObject* entered = other->gameObject();

    if (auto* kit = entered->GetComponent<Level::MedKit>()) {
        // The kit is applied at a point two units above the fighter's position, before the health
        // is added.
        kit->Apply(transform()->position() + Engine::Vector3::up() * 2.0f);
        if (_playerHealthController)
            _playerHealthController->ApplyHealth(static_cast<float>(kit->HealthCount));
        if (_interstitialShower)
            _interstitialShower->TryShowingInter(std::string(Services::AdPlacements::InterMedKit));
    }

    auto* pickup = entered->GetComponent<Level::SkinForTestParent>();
    // A pickup already taken is ignored, so a second entry, for instance by another of its
    // colliders, does not repeat the try-on.
    if (!pickup || pickup->PickedUp()) return;
    // The unit is fetched before Pickup() runs, so the steps below do not depend on what that call
    // does to the pickup's current unit.
    Level::SkinForTestUnit* unit = pickup->CurrentSkinForTestUnit();
    pickup->Pickup();
    // A pickup with no unit is still marked as taken, but nothing is offered or worn.
    if (!unit) return;
    // The cast gives null when the facade returns no screen or one of another type; the try-on
    // below still goes ahead.
    if (auto* screen =
            _uiFacade ? dynamic_cast<UI::LevelCompleteScreen*>(_uiFacade->LevelCompleteScreen()) : nullptr) {
        screen->SetIsSkinPickedUp(true);
        screen->SetSkinID(unit->ID());
        screen->SetSkinType(unit->SkinType());
        screen->SetSkinIcon(unit->Icon());
    }
    if (_gameSaveManager) _gameSaveManager->TryOnSkin(unit->ID(), unit->SkinType());
}

void PlayerTrigger::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlayerTrigger>("PlayerTrigger")
        .Field("_playerHealthController", &PlayerTrigger::_playerHealthController)
        .Construct(&PlayerTrigger::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

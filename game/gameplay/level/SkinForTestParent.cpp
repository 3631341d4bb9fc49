// What a try-on pickup shows, and its pick-up.
#include "game/gameplay/level/SkinForTestParent.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EventManager.h"
#include "game/gameplay/level/PickupEffects.h"
#include "game/gameplay/level/SkinForTestUnit.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::Gameplay::Level {

using Save::SkinState;
using Save::SkinType;

// Decides which skin a try-on pickup displays and how the pickup leaves the level. Construct has
// to run before Awake, because Awake chooses the skin at once and a pickup without a save manager
// destroys itself. After that, events about new skins may remove it through OnBuyNewWeapon, and
// Pickup shrinks it away before destroying it.
void SkinForTestUnit::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SkinForTestUnit>("SkinForTestUnit")
        .Field("_id", &SkinForTestUnit::_id)
        .Field("_icon", &SkinForTestUnit::_icon)
        .Field("_skinType", &SkinForTestUnit::_skinType);
}

void SkinForTestParent::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void SkinForTestParent::Awake() {
    UpdateRewardWeaponState();
    Korvel::EventManager::Subscribe(Korvel::EventName::BuyNewWeapon, this,
                                    &SkinForTestParent::OnBuyNewWeapon);
    Korvel::EventManager::Subscribe(Korvel::EventName::BuyNewBody, this, &SkinForTestParent::OnBuyNewWeapon);
}

void SkinForTestParent::UpdateRewardWeaponState() {
    SkinForTestUnit* shown = _currentSkinForTestUnit;
    if (!shown || !_gameSaveManager) {
        Engine::Log::Warning("SkinForTestParent on {} has no unit on show or no save", name());
        Remove();
        return;
    }
    const SkinType type = shown->SkinType();
    const Save::SkinDataSave* record = _gameSaveManager->GetSkinDataSaveByID(shown->ID(), type);
    // A missing record is treated like an owned skin and falls through to the random choice.
    if (record && record->SkinState == SkinState::Lock) return;

    // Only locked skins this pickup has a unit for can be shown; a skin without one would leave it empty.
    const std::vector<SkinForTestUnit*>& units = type == SkinType::Skin ? _allBodyUnits : _allWeaponUnits;
    // Null entries in the authored list are skipped, and the first unit wins if two share an
    // identifier.
    auto unitFor = [&units](int id) -> SkinForTestUnit* {
        for (SkinForTestUnit* u : units)
            if (u && u->ID() == id) return u;
        return nullptr;
    };
    std::vector<SkinForTestUnit*> candidates;
    for (const Save::SkinDataSave* locked : _gameSaveManager->GetLockedSkins(type)) {
        SkinForTestUnit* unit = locked ? unitFor(locked->SkinID) : nullptr;
        if (unit) candidates.push_back(unit);
    }
    if (candidates.empty()) {
        Remove();
        return;
    }
    // Relies on the integer range leaving out its upper bound: with three candidates the index
    // must be 0, 1 or 2. The list cannot be empty here.
    SkinForTestUnit* picked =
        candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // Hiding comes before showing, so the unit would still end up active if both pointers were the
    // same.
    shown->gameObject()->SetActive(false);
    picked->gameObject()->SetActive(true);
    _currentSkinForTestUnit = picked;
}

void SkinForTestParent::OnBuyNewWeapon() {
    // The kind on show decides, not which of the two subscribed events arrived.
    if (_currentSkinForTestUnit && _currentSkinForTestUnit->SkinType() == SkinType::Weapon) Remove();
}

void SkinForTestParent::Pickup() {
    if (_pickedUp) return;
    _pickedUp = true;
    // Taken once: nothing may trigger it again during the shrink.
    for (Engine::Collider* c : gameObject()->GetComponentsInChildren<Engine::Collider>(true))
        c->SetEnabled(false);
    PlayLeftBehind(_pickupFX, transform()->parent());
    // Must come before the shrink is started, because the kill covers this same transform and
    // would end that tween too.
    StopIdleTweens(transform());
    // The pickup can be destroyed during the shrink, for example by OnBuyNewWeapon, so the
    // callback holds a handle and checks it instead of keeping a raw pointer.
    const Engine::Handle<Engine::GameObject> self(gameObject());
    Engine::DOScale(transform(), 0.0f, 0.3f)->OnComplete([self] {
        if (Engine::GameObject* go = self.Get()) Engine::Destroy(go);
    });
}

void SkinForTestParent::Remove() {
    Engine::Destroy(gameObject());
}

void SkinForTestParent::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<SkinForTestParent>("SkinForTestParent")
        .Field("_currentSkinForTestUnit", &SkinForTestParent::_currentSkinForTestUnit)
        .Field("_pickupFX", &SkinForTestParent::_pickupFX)
        .Field("_allWeaponUnits", &SkinForTestParent::_allWeaponUnits)
        .Field("_allBodyUnits", &SkinForTestParent::_allBodyUnits)
        .Method("Pickup", &SkinForTestParent::Pickup)
        .Construct(&SkinForTestParent::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Level

// Entries sharing an id are all shown: a weapon may be split over several objects.
#include "game/gameplay/player/PlayerSkinController.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

using Korvel::EventManager;
using Korvel::EventName;

// Keeps the fighter's visible weapon and body form in step with the save. Construct stores the
// save pointer, Awake ties the two update methods to the skin events, and Start runs both once so
// the look is right before any event arrives. Each update reads the current id afresh, so
// repeating it is harmless.
void PlayerSkinController::Construct(Save::GameSaveManager* gameSaveManager) {
    _gameSaveManager = gameSaveManager;
}

void PlayerSkinController::Awake() {
    // The handlers take no arguments and look the id up in the save, so the save must already hold
    // the new id when either event is raised.
    EventManager::Subscribe(EventName::UpdateWeaponSkin, this, &PlayerSkinController::UpdateWeaponSkin);
    EventManager::Subscribe(EventName::UpdateBodyFormSkin, this, &PlayerSkinController::UpdateBodyForm);
}

void PlayerSkinController::Start() {
    UpdateWeaponSkin();
    UpdateBodyForm();
}

void PlayerSkinController::UpdateWeaponSkin() {
    // Without a save, the objects keep whatever active state they had.
    if (!_gameSaveManager) return;
    const int32_t current = _gameSaveManager->GameSaveData().CurrentWeaponID;
    // With entry ids 1, 2, 2 and current id 2, the first object is hidden and the other two are
    // shown; an id that matches no entry hides them all.
    for (const WeaponData& entry : _weaponDatas)
        if (entry.weaponObject) entry.weaponObject->SetActive(entry.id == current);
}

void PlayerSkinController::UpdateBodyForm() {
    if (!_gameSaveManager) return;
    const int32_t current = _gameSaveManager->GameSaveData().CurrentSkinID;
    for (const SkinData& entry : _skinDatas)
        if (entry.skinObject) entry.skinObject->SetActive(entry.id == current);
}

void PlayerSkinController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Record<SkinData>("PlayerSkinController.SkinData")
        .Field("id", &SkinData::id)
        .Field("skinObject", &SkinData::skinObject);
    registry.Record<WeaponData>("PlayerSkinController.WeaponData")
        .Field("id", &WeaponData::id)
        .Field("weaponObject", &WeaponData::weaponObject);
    registry.Component<PlayerSkinController>("PlayerSkinController")
        .Field("_skinDatas", &PlayerSkinController::_skinDatas)
        .Field("_weaponDatas", &PlayerSkinController::_weaponDatas)
        .Construct(&PlayerSkinController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

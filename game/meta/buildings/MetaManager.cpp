// Meta base bookkeeping. The income figures live in the preference store so they survive restarts; the
// building states live in the save file (the save manager owns them).
#include "game/meta/buildings/MetaManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PreferenceStore.h"
#include "game/save/GameSaveManager.h"
#include "game/save/PreferenceKeys.h"
#include "game/ui/framework/UIFacade.h"

namespace DEV::Scripts::Meta {

namespace Keys = Save::PreferenceKeys;
using Engine::PlayerPrefs;

void MetaManager::Construct(Save::GameSaveManager* gameSaveManager, UI::UIFacade* uiFacade) {
    _gameSaveManager = gameSaveManager;
    _uiFacade = uiFacade;
}

float MetaManager::IncomePerMinute() const {
    if (_incomeReadAt != Engine::PreferenceStore::ChangeCount()) {
        _incomeRead = PlayerPrefs::GetFloat(Keys::IncomePerMinute, 0.0f);
        // Taken after the read: opening the store on first use is a change of its own.
        _incomeReadAt = Engine::PreferenceStore::ChangeCount();
    }
    return _incomeRead;
}

void MetaManager::SetIncomePerMinute(float value) {
    if (value >= 0.0f) PlayerPrefs::SetFloat(Keys::IncomePerMinute, value);
}

float MetaManager::AccumulatedIncome() const {
    return PlayerPrefs::GetFloat(Keys::AccumulatedIncome, 0.0f);
}

void MetaManager::SetAccumulatedIncome(float value) {
    if (value >= 0.0f) PlayerPrefs::SetFloat(Keys::AccumulatedIncome, value);
}

const Save::MetaConfig* MetaManager::MetaConfig() const {
    return _gameSaveManager ? &_gameSaveManager->MetaConfig() : nullptr;
}

void MetaManager::Awake() {
    InitMetaBuildingsState();
}

void MetaManager::Start() {
    ShowMetaBuildings();
    UpdateBuildingZone();
}

void MetaManager::Update() {
    CalculateMetaBuildingsIncome();
}

void MetaManager::CalculateMetaBuildingsIncome() {
    const float perMinute = IncomePerMinute();
    if (perMinute <= 0.0f) return;  // nothing built: leave the store untouched
    const float dt = Engine::Time::deltaTime();
    if (dt <= 0.0f) return;
    SetAccumulatedIncome(AccumulatedIncome() + perMinute / 60.0f * dt);
}

void MetaManager::Withdraw(double factor) {
    const float waiting = AccumulatedIncome();
    if (_gameSaveManager && waiting > 0.0f)
        _gameSaveManager->AddCurrency(Save::CurrencyType::Soft, static_cast<double>(waiting) * factor);
    SetAccumulatedIncome(0.0f);
}

void MetaManager::WithdrawAccumulatedIncome() {
    Withdraw(1.0);
}
void MetaManager::WithdrawAccumulatedIncomeX2() {
    Withdraw(2.0);
}

void MetaManager::SelectMetaBuilding(MetaBuilding* metaBuilding) {
    if (!metaBuilding) return;
    // No building type exists in this build, so no building can be in the list to be chosen.
    Engine::Log::Warning("MetaManager: the meta base has no buildings yet; the selection is ignored");
}

void MetaManager::TrySetMetaBuilding(MetaBuildingButtonType metaBuildingButtonType) {
    if (metaBuildingButtonType != MetaBuildingButtonType::BaseBuilding &&
        metaBuildingButtonType != MetaBuildingButtonType::PremiumBuilding)
        throw std::out_of_range("metaBuildingButtonType");
    // Without a selected building a purchase button has nothing to act on.
}

void MetaManager::CheckBuyPossibility(MetaBuildingButtonType) {
    if (!_selectedMetaBuilding) return;
}

void MetaManager::BuyPremiumMetaBuilding() {
    if (!_selectedMetaBuilding) return;
}

void MetaManager::SetMetaBuildingState(Save::MetaBuildingState) {
    if (!_selectedMetaBuilding) return;
}

void MetaManager::InitMetaBuildingsState() {}
void MetaManager::ShowMetaBuildings() {}
void MetaManager::UpdateBuildingZone() {}

void MetaManager::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MetaManager>("MetaManager")
        .Method("WithdrawAccumulatedIncome", &MetaManager::WithdrawAccumulatedIncome)
        .Method("WithdrawAccumulatedIncomeX2", &MetaManager::WithdrawAccumulatedIncomeX2)
        .Construct(&MetaManager::Construct);
}

}  // namespace DEV::Scripts::Meta

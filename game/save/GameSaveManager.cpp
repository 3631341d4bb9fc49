// Progress bookkeeping. The record changes in memory first, then the file is rewritten, then the bus hears of
// it, so a listener that reads the record or the file sees the new state.
#include "game/save/GameSaveManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/core/EventManager.h"
#include "game/save/SerializationManager.h"
#include "game/services/Analytic.h"

namespace DEV::Scripts::Save {

using Korvel::EventManager;
using Korvel::EventName;

namespace {

// Shared end of the switches over the item kind, reached when a number outside the enum was cast
// to SkinType; 7 gives "skinType: 7 is not a shop item kind". Being noreturn, it lets functions
// that return a reference end without a return statement.
[[noreturn]] void ThrowSkinType(SkinType skinType) {
    throw std::out_of_range("skinType: " + std::to_string(static_cast<int32_t>(skinType)) +
                            " is not a shop item kind");
}

// The pointer goes into the Currencies vector, so it must not be used after an entry has been
// added. Null means the currency has not been used yet.
CurrencyData* FindCurrency(GameSaveData& data, CurrencyType type) {
    for (CurrencyData& c : data.Currencies)
        if (c.CurrencyType == type) return &c;
    return nullptr;
}

// A catalogue that grew or shrank since the list was saved: keep every saved state by item ID, add new items
// locked and drop items that left the catalogue, so the list lines up with the catalogue again by position.
void ReconcileWithCatalogue(std::vector<SkinDataSave>& saves, int32_t& equippedId,
                            const std::vector<SkinData>& items) {
    std::vector<SkinDataSave> rebuilt;
    rebuilt.reserve(items.size());
    bool equippedPresent = false;
    for (const SkinData& item : items) {
        SkinDataSave entry(item.ID, SkinState::Lock);
        // A linear search by ID, because positions in the old list no longer match the catalogue.
        // Example: saved 0 Unlock, 1 Use, 2 Lock and a catalogue of 0 and 2 give 0 Unlock, 2 Lock;
        // item 1 was worn and is gone, so the step below sets item 0 to Use and the equipped ID to
        // 0.
        const auto old = std::find_if(saves.begin(), saves.end(),
                                      [&](const SkinDataSave& s) { return s.SkinID == item.ID; });
        if (old != saves.end()) entry.SkinState = old->SkinState;
        equippedPresent = equippedPresent || item.ID == equippedId;
        rebuilt.push_back(entry);
    }
    if (!equippedPresent) {
        // The equipped item left the catalogue: wear the starter item, which every player owns.
        for (SkinDataSave& entry : rebuilt) {
            if (entry.SkinID == 0) {
                entry.SetState(SkinState::Use);
                equippedId = 0;
                break;
            }
        }
    }
    Engine::Log::Warning("Save list of {} items realigned with a catalogue of {} items", saves.size(),
                         items.size());
    // Replaced last, since the lookups and the warning above still need the old list.
    saves = std::move(rebuilt);
}

// An empty list means a new record: the starter item is worn and the rest is locked. A list whose
// length differs from the catalogue is realigned by ID, and one of equal length is kept as it is.
void FillFromCatalogue(std::vector<SkinDataSave>& saves, int32_t& equippedId,
                       const std::vector<SkinData>& items) {
    if (saves.empty()) {
        for (const SkinData& item : items)
            saves.emplace_back(item.ID, item.ID == 0 ? SkinState::Use : SkinState::Lock);
    } else if (saves.size() != items.size()) {
        ReconcileWithCatalogue(saves, equippedId, items);
    }
}

}  // namespace

// A null configuration becomes an empty one, so _metaConfig is never null and MetaConfig() can
// dereference it without a test.
GameSaveManager::GameSaveManager(std::shared_ptr<const Save::MetaConfig> metaConfig)
    : _metaConfig(metaConfig ? std::move(metaConfig) : std::make_shared<const Save::MetaConfig>()) {}

// The shop pointer must be set and the record loaded before the lists are completed, because
// StoreDataSaveInit reads both. The two services are held as plain pointers, not owned, and must
// outlive their use here. The completed lists stay in memory until the next change writes the
// file.
void GameSaveManager::Construct(const ILevelCounts* levelManager, const ShopService* shopService) {
    _levelManager = levelManager;
    _shopService = shopService;
    _gameSaveData = SerializationManager::LoadGameData();
    StoreDataSaveInit();
}

// Writes the whole record, so direct changes other systems made to its fields reach the file with
// the next save.
void GameSaveManager::WriteSaveFile() {
    SerializationManager::SaveGameData(_gameSaveData);
}

// Without a shop the item lists are left alone, but the building list is still completed.
void GameSaveManager::StoreDataSaveInit() {
    if (_shopService) {
        FillFromCatalogue(_gameSaveData.WeaponDataSaves, _gameSaveData.CurrentWeaponID,
                          _shopService->WeaponDataForShop);
        FillFromCatalogue(_gameSaveData.SkinDataSaves, _gameSaveData.CurrentSkinID,
                          _shopService->SkinDataForShop);
    }
    const size_t count = _metaConfig->BuildingSettingsArray().size();
    auto& metas = _gameSaveData.MetaDataSaves;
    // Buildings are compared by count alone. An equal count keeps their states; any other count
    // starts all plots again as NotBuilt, numbered from 0 as the configuration loader demands.
    if (metas.size() == count) return;
    metas.clear();
    for (size_t i = 0; i < count; ++i)
        metas.emplace_back(static_cast<int32_t>(i), MetaBuildingState::NotBuilt);
}

// ---- Currencies ----

double GameSaveManager::AddCurrency(CurrencyType currencyType, double amount) {
    // IAP has no balance in the record, so it gets no entry, no save and no event.
    if (currencyType == CurrencyType::IAP) return 0;
    try {
        // A NaN or infinity added once would stay in the balance through every later sum. The
        // throw lands in the catch below, which logs it and returns 0 before the record has
        // changed.
        if (!std::isfinite(amount))
            throw std::invalid_argument("AddCurrency: the amount is not a finite number");
        CurrencyData* entry = FindCurrency(_gameSaveData, currencyType);
        if (entry) {
            entry->Amount += amount;
        } else {
            _gameSaveData.Currencies.emplace_back(currencyType, amount);
        }
        // Looked up again because entry is still null when the currency was just added. The
        // balance is copied before the events, so the result is the one this call produced even if
        // a listener spends some of it.
        const double balance = FindCurrency(_gameSaveData, currencyType)->Amount;
        WriteSaveFile();
        // All three go out for every currency: the quests work out from the balances what was gained.
        EventManager::Raise(EventName::UpdateCurrency);
        EventManager::Raise(EventName::BlocksCollected);
        EventManager::Raise(EventName::CoinsCollected);
        return balance;
    } catch (const std::exception& e) {
        Engine::Log::Warning("{}", e.what());
        return 0;
    }
}

double GameSaveManager::SpendCurrency(CurrencyType currencyType, double amount) {
    if (currencyType == CurrencyType::IAP) return 0;
    // Refused before the record is touched, for the same reason as in AddCurrency.
    if (!std::isfinite(amount)) {
        Engine::Log::Warning("SpendCurrency: the amount is not a finite number");
        return 0;
    }
    CurrencyData* entry = FindCurrency(_gameSaveData, currencyType);
    if (entry) {
        entry->Amount -= amount;
    } else {
        _gameSaveData.Currencies.emplace_back(currencyType, -std::fabs(amount));
    }
    const double balance = FindCurrency(_gameSaveData, currencyType)->Amount;
    WriteSaveFile();
    // Only the general update goes out: spending is not collecting, so the two collection events
    // stay silent.
    EventManager::Raise(EventName::UpdateCurrency);
    return balance;
}

double GameSaveManager::GetCurrency(CurrencyType currencyType) {
    if (currencyType == CurrencyType::IAP) return 0;
    const CurrencyData* entry = FindCurrency(_gameSaveData, currencyType);
    // The new zero entry is not saved by this call; it reaches the file with the next write.
    if (!entry) {
        _gameSaveData.Currencies.emplace_back(currencyType, 0.0);
        return 0;
    }
    // Only the returned value is rounded, the record keeps its fraction: 12.75 reads as 12 and
    // -0.5 as -1. The step through float comes first, so 2.99999999 becomes 3 and reads as 3,
    // while 16777217 reads as 16777216.
    return static_cast<double>(std::floor(static_cast<float>(entry->Amount)));
}

// ---- Keys ----

int GameSaveManager::IncreaseKeysCount() {
    // Counts of 0 to 2 go up by one and are saved. At 3 nothing changes, so the file is not
    // rewritten.
    if (_gameSaveData.KeysForChests <= 2) {
        ++_gameSaveData.KeysForChests;
        WriteSaveFile();
    }
    Engine::Log::Info("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

int GameSaveManager::DecreaseKeysCount() {
    // The lower bound keeps a call with no keys at 0.
    _gameSaveData.KeysForChests = std::max(_gameSaveData.KeysForChests - 1, 0);
    WriteSaveFile();
    Engine::Log::Info("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

int GameSaveManager::GetKeysCount() const {
    Engine::Log::Info("GameSaveData.KeysForChests: {}", _gameSaveData.KeysForChests);
    return _gameSaveData.KeysForChests;
}

// ---- Weapons and body forms ----

std::vector<SkinDataSave>& GameSaveManager::GetDataSaveByType(SkinType skinType) {
    // Returns a reference into the record, so changes by the caller alter the progress directly
    // and are not saved until something writes the file.
    switch (skinType) {
        case SkinType::Weapon:
            return _gameSaveData.WeaponDataSaves;
        case SkinType::Skin:
            return _gameSaveData.SkinDataSaves;
    }
    ThrowSkinType(skinType);
}

int32_t& GameSaveManager::GetIDByType(SkinType skinType) {
    switch (skinType) {
        case SkinType::Weapon:
            return _gameSaveData.CurrentWeaponID;
        case SkinType::Skin:
            return _gameSaveData.CurrentSkinID;
    }
    ThrowSkinType(skinType);
}

SkinDataSave* GameSaveManager::GetSkinDataSaveByID(int id, SkinType skinType) {
    for (SkinDataSave& entry : GetDataSaveByType(skinType))
        if (entry.SkinID == id) return &entry;
    return nullptr;
}

void GameSaveManager::CallProperUpdateEventByType(SkinType skinType) {
    switch (skinType) {
        case SkinType::Skin:
            EventManager::Raise(EventName::UpdateBodyFormSkin);
            return;
        case SkinType::Weapon:
            EventManager::Raise(EventName::UpdateWeaponSkin);
            return;
    }
    ThrowSkinType(skinType);
}

void GameSaveManager::UseSkinInternal(int id, SkinType skinType, bool raiseUpdate) {
    // A reference to the record's own equipped ID, so the assignment in the loop updates the
    // record.
    int32_t& equipped = GetIDByType(skinType);
    // Wearing the same item again does nothing: no write and no event.
    if (id == equipped) return;
    bool wasLocked = false;
    for (SkinDataSave& entry : GetDataSaveByType(skinType)) {
        if (entry.SkinID != id) continue;
        // Read before the state is overwritten, since it decides after the loop whether this
        // counts as a purchase.
        wasLocked = entry.SkinState == SkinState::Lock;
        // The former item must be found while equipped still holds its ID. It becomes Unlock,
        // meaning owned but not worn, so going from 0 to 2 leaves 0 at Unlock and 2 at Use.
        if (SkinDataSave* previous = GetSkinDataSaveByID(equipped, skinType))
            previous->SetState(SkinState::Unlock);
        entry.SetState(SkinState::Use);
        equipped = id;
    }
    WriteSaveFile();
    // The purchase is announced after the save and before the update event, and also when
    // raiseUpdate is false.
    if (wasLocked)
        EventManager::Raise(skinType == SkinType::Skin ? EventName::BuyNewBody : EventName::BuyNewWeapon);
    if (raiseUpdate) CallProperUpdateEventByType(skinType);
}

void GameSaveManager::UseSkin(int id, SkinType skinType) {
    UseSkinInternal(id, skinType, true);
}

void GameSaveManager::UseSkinWithoutUpdate(int id, SkinType skinType) {
    UseSkinInternal(id, skinType, false);
}

// Works on the record in memory and does not write the file. The item worn before keeps its Use
// state meanwhile, so for the length of the event two entries can read Use; the equipped ID tells
// which one is shown.
void GameSaveManager::TryOnSkin(int id, SkinType skinType) {
    int32_t& equipped = GetIDByType(skinType);
    for (SkinDataSave& entry : GetDataSaveByType(skinType)) {
        if (entry.SkinID != id) continue;
        const SkinState oldState = entry.SkinState;
        const int32_t oldEquipped = equipped;
        entry.SetState(SkinState::Use);
        equipped = id;
        // Listeners dress the fighter while the record says the item is worn.
        CallProperUpdateEventByType(skinType);
        // entry still refers into the list after the event, so a listener must not add or remove
        // entries during a try-on.
        entry.SetState(oldState);
        equipped = oldEquipped;
    }
}

std::vector<SkinDataSave*> GameSaveManager::GetLockedSkins(SkinType skinType) {
    std::vector<SkinDataSave*> locked;
    // An unknown kind is turned away here, before GetDataSaveByType, which would throw on it.
    if ((skinType != SkinType::Weapon && skinType != SkinType::Skin) || !_shopService) return locked;
    std::vector<SkinDataSave>& saves = GetDataSaveByType(skinType);
    // Matched by position; the bound by the save list keeps a list that lost entries from reading past its
    // end.
    const size_t count = std::min(_shopService->GetSkinDataByType(skinType).size(), saves.size());
    for (size_t i = 0; i < count; ++i)
        if (saves[i].SkinState == SkinState::Lock) locked.push_back(&saves[i]);
    return locked;
}

// ---- Meta buildings ----

MetaDataSave& GameSaveManager::GetMetaDataSaveByID(int metaBuildingID) {
    for (MetaDataSave& entry : _gameSaveData.MetaDataSaves)
        if (entry.MetaBuildingId == metaBuildingID) return entry;
    throw std::out_of_range("metaBuildingID: no meta building with ID " + std::to_string(metaBuildingID));
}

// An unknown ID changes no entry but the file is still written, unlike GetMetaDataSaveByID, which
// throws. No event goes out from here.
void GameSaveManager::SetMetaBuildingState(int metaBuildingID, Save::MetaBuildingState metaBuildingState) {
    for (MetaDataSave& entry : _gameSaveData.MetaDataSaves)
        if (entry.MetaBuildingId == metaBuildingID) entry.SetMetaBuildingState(metaBuildingState);
    WriteSaveFile();
}

// ---- Levels ----

int GameSaveManager::TutorialLevelCount() const {
    // Without a level sequence both counts are 0, and UpdateStageIndices then keeps both stage
    // indices at 0.
    return _levelManager ? _levelManager->TutorialLevelCount() : 0;
}

int GameSaveManager::StartingLevelCount() const {
    return _levelManager ? _levelManager->StartingLevelCount() : 0;
}

// Derives both indices from OverallLevel, so call it after each change of that counter. With 3
// tutorial and 5 starting levels, OverallLevel 1 gives 1 and -2 (still in the tutorial), 5 gives 3
// and 2, and 10 gives 3 and 5, where both lists are used up.
void GameSaveManager::UpdateStageIndices() {
    const int tutorials = TutorialLevelCount();
    _gameSaveData.TutorialLevel = std::min(_gameSaveData.OverallLevel, tutorials);
    _gameSaveData.StartingLevel = std::min(_gameSaveData.OverallLevel - tutorials, StartingLevelCount());
}

void GameSaveManager::IncreaseLevel(Korvel::LevelType currentLevelType) {
    switch (currentLevelType) {
        case Korvel::LevelType::Base:
            ++_gameSaveData.OverallLevel;
            // Reported after the increment, so the first base win carries the number 1. Bonus wins
            // raise the same counter without a report, which can leave gaps in the reported
            // numbers.
            Services::Analytic::LogEvent("Base_Level_Complited " +
                                         std::to_string(_gameSaveData.OverallLevel));
            break;
        case Korvel::LevelType::Bonus:
            ++_gameSaveData.OverallLevel;
            break;
        case Korvel::LevelType::Arena:
            ++_gameSaveData.ArenaLevel;
            Services::Analytic::LogEvent("Arena_Level_Complited " + std::to_string(_gameSaveData.ArenaLevel));
            WriteSaveFile();
            // Leaves early because arena wins have their own counter and do not move the stage
            // indices.
            return;
        default:
            throw std::out_of_range(
                "currentLevelType: " + std::to_string(static_cast<int32_t>(currentLevelType)) +
                " is not a level type");
    }
    UpdateStageIndices();
    WriteSaveFile();
}

void GameSaveManager::DecreaseLevel() {
    // Stops at 0. ArenaLevel is not touched, so arena wins cannot be taken back here.
    _gameSaveData.OverallLevel = std::max(_gameSaveData.OverallLevel - 1, 0);
    UpdateStageIndices();
    WriteSaveFile();
}

void GameSaveManager::Reset() {
    _gameSaveData = Save::GameSaveData{};
    // The fresh record has empty lists, so they must be filled again before the write: starter
    // items worn, the rest locked, all plots NotBuilt. No event is raised, so listeners are not
    // told of the reset.
    StoreDataSaveInit();
    WriteSaveFile();
}

}  // namespace DEV::Scripts::Save

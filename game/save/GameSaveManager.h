// The one owner of the player's progress for the whole run: currencies, chest keys, owned and equipped items,
// building states and the level counters. Every change goes through here, is written to the save file at
// once, and is announced on the event bus so screens and systems can follow.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/GameState.h"
#include "game/save/GameSaveData.h"
#include "game/save/ILevelCounts.h"
#include "game/save/MetaConfig.h"
#include "game/save/ShopService.h"

namespace DEV::Scripts::Save {

/// Project service owning the save record.
class GameSaveManager : public Engine::Object {
public:
    /// A manager with the building configuration it completes the record against (none: no buildings).
    explicit GameSaveManager(std::shared_ptr<const Save::MetaConfig> metaConfig = nullptr);

    /// Receives the services, then loads the save file and completes its lists against the catalogues.
    /// levelManager may be null where no level sequence exists (both counts then read as 0).
    void Construct(const ILevelCounts* levelManager, const ShopService* shopService);

    /// The record (other systems read its fields directly).
    Save::GameSaveData& GameSaveData() { return _gameSaveData; }
    /// The record, read-only.
    const Save::GameSaveData& GameSaveData() const { return _gameSaveData; }
    /// Replaces the record in memory (not saved).
    void SetGameSaveData(Save::GameSaveData data) { _gameSaveData = std::move(data); }
    /// The building configuration.
    const Save::MetaConfig& MetaConfig() const { return *_metaConfig; }

    // Currencies (balances in 64-bit floating point).
    /// Adds to a balance, saves and raises the collection events; the new balance (0 for IAP or on failure).
    double AddCurrency(CurrencyType currencyType, double amount);
    /// Takes from a balance without checking it suffices, saves, raises UpdateCurrency; the new balance.
    double SpendCurrency(CurrencyType currencyType, double amount);
    /// The balance rounded down at float precision; creates a zero entry in memory when there is none.
    double GetCurrency(CurrencyType currencyType);

    // Chest keys (0..3).
    /// One more key unless three are held; the count after the call.
    int IncreaseKeysCount();
    /// One key fewer, never below 0; the count after the call.
    int DecreaseKeysCount();
    /// Keys held.
    int GetKeysCount() const;

    // Weapons and body forms.
    /// The first entry with that ID in the kind's list, or null (valid until the list changes).
    SkinDataSave* GetSkinDataSaveByID(int id, SkinType skinType);
    /// The kind's ownership list.
    std::vector<SkinDataSave>& GetDataSaveByType(SkinType skinType);
    /// The kind's equipped ID, writable.
    int32_t& GetIDByType(SkinType skinType);
    /// Equips an item, saves, raises the buy event if it was locked, then the kind's update event.
    void UseSkin(int id, SkinType skinType);
    /// Equips an item and saves, raising only the buy event if it was locked.
    void UseSkinWithoutUpdate(int id, SkinType skinType);
    /// Shows an item on the fighter (raises the update event with it equipped), then restores the record.
    void TryOnSkin(int id, SkinType skinType);
    /// The locked entries, matched to the catalogue by position (valid until the list changes); empty for any
    /// other kind.
    std::vector<SkinDataSave*> GetLockedSkins(SkinType skinType);
    /// Raises UpdateBodyFormSkin for Skin, UpdateWeaponSkin for Weapon.
    void CallProperUpdateEventByType(SkinType skinType);

    // Meta buildings.
    /// The first entry of that building; throws std::out_of_range naming "metaBuildingID" if none.
    MetaDataSave& GetMetaDataSaveByID(int metaBuildingID);
    /// Sets the state of every entry of that building, then saves.
    void SetMetaBuildingState(int metaBuildingID, Save::MetaBuildingState metaBuildingState);

    // Levels and the whole record.
    /// Counts a won level of that type (Base, Bonus or Arena), reports it and saves.
    void IncreaseLevel(Korvel::LevelType currentLevelType);
    /// Takes one won level back (debug tools) and saves.
    void DecreaseLevel();
    /// Starts over from a new record (debug tools) and saves.
    void Reset();
    /// Completes the record's lists against the catalogues, in memory only.
    void StoreDataSaveInit();

private:
    void WriteSaveFile();
    void UseSkinInternal(int id, SkinType skinType, bool raiseUpdate);
    void UpdateStageIndices();
    int TutorialLevelCount() const;
    int StartingLevelCount() const;

    const ShopService* _shopService = nullptr;
    const ILevelCounts* _levelManager = nullptr;
    Save::GameSaveData _gameSaveData;
    std::shared_ptr<const Save::MetaConfig> _metaConfig;
};

}  // namespace DEV::Scripts::Save

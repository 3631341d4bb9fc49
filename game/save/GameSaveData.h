// The records of the two save files: the player's progress and the sound and haptics switches. Fields are
// public and in file order; the JSON form writes them in exactly this order.
#pragma once

#include <cstdint>
#include <vector>

#include "game/save/SaveEnums.h"

namespace DEV::Scripts::Save {

/// Empty base of the two file records.
struct BaseSaveData {
    bool operator==(const BaseSaveData&) const = default;
};

/// One currency balance.
struct CurrencyData {
    CurrencyData() = default;
    /// A balance of amount in the given currency.
    CurrencyData(Save::CurrencyType currencyType, double amount)
        : CurrencyType(currencyType), Amount(amount) {}

    Save::CurrencyType CurrencyType = Save::CurrencyType::Soft;  ///< Which currency.
    double Amount = 0;                                           ///< Balance; may go below zero.

    bool operator==(const CurrencyData&) const = default;
};

/// Ownership of one weapon or body form, matched to the catalogue by position.
struct SkinDataSave {
    SkinDataSave() = default;
    /// An entry for item skinID in the given state.
    SkinDataSave(int32_t skinID, Save::SkinState state) : SkinID(skinID), SkinState(state) {}
    /// Stores the state.
    void SetState(Save::SkinState skinState) { SkinState = skinState; }

    int32_t SkinID = 0;                                 ///< Catalogue identifier of the item.
    Save::SkinState SkinState = Save::SkinState::Lock;  ///< Whether it is owned and equipped.

    bool operator==(const SkinDataSave&) const = default;
};

/// What stands on one meta building plot.
struct MetaDataSave {
    MetaDataSave() = default;
    /// An entry for building metaBuildingId in the given state.
    MetaDataSave(int32_t metaBuildingId, Save::MetaBuildingState metaBuildingState)
        : MetaBuildingId(metaBuildingId), MetaBuildingState(metaBuildingState) {}
    /// Stores the state.
    void SetMetaBuildingState(Save::MetaBuildingState metaBuildingState) {
        MetaBuildingState = metaBuildingState;
    }

    int32_t MetaBuildingId = 0;  ///< Building identifier (its place in the building order).
    Save::MetaBuildingState MetaBuildingState = Save::MetaBuildingState::NotBuilt;  ///< Its state.

    bool operator==(const MetaDataSave&) const = default;
};

/// The player's progress: the contents of SaveData.json.
struct GameSaveData : BaseSaveData {
    int32_t TutorialLevel = 0;  ///< Index into the tutorial level list.
    int32_t StartingLevel = 0;  ///< Index into the starting level list; negative during the tutorial.
    int32_t OverallLevel = 0;   ///< Base and bonus levels won; the player sees OverallLevel + 1.
    int32_t ArenaLevel = 0;     ///< Arena fights won.
    std::vector<CurrencyData> Currencies;       ///< One entry per currency, created on first use.
    int32_t KeysForChests = 0;                  ///< Chest keys held, 0..3.
    std::vector<SkinDataSave> WeaponDataSaves;  ///< One entry per catalogue weapon, in catalogue order.
    std::vector<SkinDataSave> SkinDataSaves;    ///< One entry per catalogue body form, in catalogue order.
    int32_t CurrentWeaponID = 0;                ///< Equipped weapon.
    int32_t CurrentSkinID = 0;                  ///< Equipped body form.
    std::vector<MetaDataSave> MetaDataSaves;    ///< One entry per meta building, in configuration order.

    bool operator==(const GameSaveData&) const = default;
};

/// The sound, music and haptics switches: the contents of Settings.json.
struct SettingsSaveData : BaseSaveData {
    bool SoundEnabled = true;        ///< Sound effects on.
    bool MusicEnabled = true;        ///< Music on.
    bool VibrationsEnabled = false;  ///< Haptics on.

    bool operator==(const SettingsSaveData&) const = default;
};

}  // namespace DEV::Scripts::Save

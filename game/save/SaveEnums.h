// The enumerations stored in the save file. Their numbers are written to disk: never renumber them.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Save {

/// The kinds of currency the player holds.
enum class CurrencyType : int32_t {
    Soft = 0,  ///< Coins.
    Hard = 1,  ///< Blocks, spent on meta buildings.
    IAP = 2,   ///< Never holds a balance; the currency animation uses it to fly keys.
};

/// The two kinds of shop item.
enum class SkinType : int32_t {
    Weapon = 0,  ///< A weapon.
    Skin = 1,    ///< A body form.
};

/// Ownership of one shop item.
enum class SkinState : int32_t {
    Lock = 0,    ///< Not owned.
    Unlock = 1,  ///< Owned, not equipped.
    Use = 2,     ///< Owned and equipped (one per item kind in normal play).
};

/// What stands on a meta building's plot.
enum class MetaBuildingState : int32_t {
    NotBuilt = 0,         ///< Nothing yet.
    BaseBuilding = 1,     ///< Built in its base form.
    PremiumBuilding = 2,  ///< Built in its premium form.
};

}  // namespace DEV::Scripts::Save

// The global notification names. The numbers are fixed: 6 and 25 stay unassigned so the rest keep theirs.
#pragma once

#include <cstdint>

namespace Korvel {

/// Names of the parameterless notifications carried by EventManager.
enum class EventName : int32_t {
    LevelLoadingStart = 0,
    LevelLoadingCompleted = 1,
    LevelStart = 2,
    LevelComplete = 3,
    LevelFail = 4,
    Reset = 5,
    EnemyDeath = 7,
    DamageUpgrade = 8,
    HealthUpgrade = 9,
    CoinUpgrade = 10,
    UpdateWeaponSkin = 11,
    UpdateBodyFormSkin = 12,
    UpdateCurrency = 13,
    BuyNewBody = 14,
    BuyNewWeapon = 15,
    DeathEnemy = 16,
    BlocksCollected = 17,
    BoxesDestroyed = 18,
    RageModeUsed = 19,
    CoinsCollected = 20,
    AdsViewed = 21,
    CompletedLevels = 22,
    Headshots = 23,
    HitsCount = 24,
    PlayerApplyDamage = 26,
};

/// The name's identifier as written in code, for logs ("LevelStart"); "Unknown" for unassigned numbers.
const char* ToString(EventName name);

}  // namespace Korvel

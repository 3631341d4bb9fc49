// Names of the events for log lines.
#include "game/core/EventName.h"

namespace Korvel {

// Maps each event number to its identifier through a switch without a default label, so a compiler
// that warns about unhandled enumerators can point out a new event that has no case here. The
// results are string literals: callers may keep the pointers for the whole run and must not free
// them.
const char* ToString(EventName name) {
    switch (name) {
        case EventName::LevelLoadingStart:
            return "LevelLoadingStart";
        case EventName::LevelLoadingCompleted:
            return "LevelLoadingCompleted";
        case EventName::LevelStart:
            return "LevelStart";
        case EventName::LevelComplete:
            return "LevelComplete";
        case EventName::LevelFail:
            return "LevelFail";
        case EventName::Reset:
            return "Reset";
        case EventName::EnemyDeath:
            return "EnemyDeath";
        case EventName::DamageUpgrade:
            return "DamageUpgrade";
        case EventName::HealthUpgrade:
            return "HealthUpgrade";
        case EventName::CoinUpgrade:
            return "CoinUpgrade";
        case EventName::UpdateWeaponSkin:
            return "UpdateWeaponSkin";
        case EventName::UpdateBodyFormSkin:
            return "UpdateBodyFormSkin";
        case EventName::UpdateCurrency:
            return "UpdateCurrency";
        case EventName::BuyNewBody:
            return "BuyNewBody";
        case EventName::BuyNewWeapon:
            return "BuyNewWeapon";
        // Separate from EnemyDeath above: this event is number 16 and that one is 7, so a
        // subscriber to one is not called for the other, and the log text tells them apart.
        case EventName::DeathEnemy:
            return "DeathEnemy";
        case EventName::BlocksCollected:
            return "BlocksCollected";
        case EventName::BoxesDestroyed:
            return "BoxesDestroyed";
        case EventName::RageModeUsed:
            return "RageModeUsed";
        case EventName::CoinsCollected:
            return "CoinsCollected";
        case EventName::AdsViewed:
            return "AdsViewed";
        case EventName::CompletedLevels:
            return "CompletedLevels";
        case EventName::Headshots:
            return "Headshots";
        case EventName::HitsCount:
            return "HitsCount";
        case EventName::PlayerApplyDamage:
            return "PlayerApplyDamage";
    }
    // Reached by a value that has no enumerator, such as 6 or 25 cast to EventName, which the
    // int32_t base type lets the enumeration hold.
    return "Unknown";
}

}  // namespace Korvel

// The three stored stat boosts that play reads at the moment of use: health, damage and coin income. They
// live in the preference store as 32-bit floats, so every level sees what the upgrade shop last wrote.
#pragma once

#include "engine/core/Component.h"

namespace DEV::Scripts::Upgrades {

/// The stat-upgrade system of the game scene; its boosts are global and read without holding the component.
class UpgradeStatsSystem : public Engine::Behaviour {
public:
    /// Multiplier of the fighter's maximum health (created as 1 on first read).
    static float HealthBoost();
    static void SetHealthBoost(float value);
    /// Multiplier of every hit the fighter lands on an enemy body part (created as 1 on first read).
    static float DamageBoost();
    static void SetDamageBoost(float value);
    /// Multiplier of the coin bounty paid per kill (created as 1 on first read).
    static float CoinBoost();
    static void SetCoinBoost(float value);
};

}  // namespace DEV::Scripts::Upgrades

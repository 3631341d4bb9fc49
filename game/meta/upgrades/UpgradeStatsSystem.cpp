// Reading a boost whose key is absent stores the default first, so the key exists from the first read on.
#include "game/meta/upgrades/UpgradeStatsSystem.h"

#include "engine/services/PreferenceStore.h"
#include "game/save/PreferenceKeys.h"

namespace DEV::Scripts::Upgrades {

namespace {

float ReadBoost(const char* key) {
    Engine::PreferenceStore& prefs = Engine::PreferenceStore::Shared();
    if (!prefs.HasKey(key)) prefs.SetFloat(key, 1.0f);
    return prefs.GetFloat(key, 1.0f);
}

void WriteBoost(const char* key, float value) {
    Engine::PreferenceStore::Shared().SetFloat(key, value);
}

}  // namespace

float UpgradeStatsSystem::HealthBoost() {
    return ReadBoost(Save::PreferenceKeys::HealthBoost);
}
void UpgradeStatsSystem::SetHealthBoost(float value) {
    WriteBoost(Save::PreferenceKeys::HealthBoost, value);
}
float UpgradeStatsSystem::DamageBoost() {
    return ReadBoost(Save::PreferenceKeys::DamageBoost);
}
void UpgradeStatsSystem::SetDamageBoost(float value) {
    WriteBoost(Save::PreferenceKeys::DamageBoost, value);
}
float UpgradeStatsSystem::CoinBoost() {
    return ReadBoost(Save::PreferenceKeys::CoinBoost);
}
void UpgradeStatsSystem::SetCoinBoost(float value) {
    WriteBoost(Save::PreferenceKeys::CoinBoost, value);
}

}  // namespace DEV::Scripts::Upgrades

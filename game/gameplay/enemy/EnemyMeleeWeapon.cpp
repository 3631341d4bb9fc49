// The fighter's segments ask a keyed reader about every body they meet; melee weapons install theirs, so the
// player folder never depends on the enemy's.
#include "game/gameplay/enemy/EnemyMeleeWeapon.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

namespace {
// Shared by Awake and RegisterType, so both installs name the same reader.
constexpr const char* kReaderKey = "EnemyMeleeWeapon";
}

void EnemyMeleeWeapon::EnableWeapon() {
    _isActive = true;
}

void EnemyMeleeWeapon::DisableWeapon() {
    _isActive = false;
}

// The base returns early when the joint is already gone, but the weapon is still disarmed, because
// DisableWeapon runs here regardless of that outcome.
void EnemyMeleeWeapon::Destroy() {
    EnemyWeapon::Destroy();
    DisableWeapon();
}

// EnemyRagdollCollider asks IsActive before it takes damage from a contact, so these three events
// decide when a touch from this weapon hurts another enemy.
void EnemyMeleeWeapon::Awake() {
    InstallFighterReader<EnemyMeleeWeapon>(kReaderKey);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyMeleeWeapon::EnableWeapon);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyMeleeWeapon::DisableWeapon);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyMeleeWeapon::DisableWeapon);
}

void EnemyMeleeWeapon::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyMeleeWeapon>("EnemyMeleeWeapon")
        .Base<EnemyWeapon>()
        .Field("_minValue", &EnemyMeleeWeapon::_minValue)
        .Field("_maxValue", &EnemyMeleeWeapon::_maxValue)
        .Field("_multiplier", &EnemyMeleeWeapon::_multiplier)
        .Method("EnableWeapon", &EnemyMeleeWeapon::EnableWeapon)
        .Method("DisableWeapon", &EnemyMeleeWeapon::DisableWeapon);
    // Installing at registration as well puts the reader in place before the first weapon wakes.
    InstallFighterReader<EnemyMeleeWeapon>(kReaderKey);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

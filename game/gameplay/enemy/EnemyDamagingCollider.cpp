// Damaging bodies have a reader of their own beside the weapons': an object carrying both deals both amounts.
#include "game/gameplay/enemy/EnemyDamagingCollider.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

namespace {
constexpr const char* kReaderKey = "EnemyDamagingCollider";
}

// Until the first LevelStart the switch is off and DamageOf returns 0, even when the minimum is
// above zero. Once armed with the default bounds 0 to 10 and multiplier 1, an impulse of 4 deals 4
// and one of 25 deals 10.
void EnemyDamagingCollider::EnableCollider() {
    _isActive = true;
}

void EnemyDamagingCollider::DisableCollider() {
    _isActive = false;
}

// The bounds and multiplier are not read here; the reader takes them from the component at each
// contact.
void EnemyDamagingCollider::Awake() {
    InstallFighterReader<EnemyDamagingCollider>(kReaderKey);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyDamagingCollider::EnableCollider);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyDamagingCollider::DisableCollider);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyDamagingCollider::DisableCollider);
}

void EnemyDamagingCollider::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyDamagingCollider>("EnemyDamagingCollider")
        .Field("_minValue", &EnemyDamagingCollider::_minValue)
        .Field("_maxValue", &EnemyDamagingCollider::_maxValue)
        .Field("_multiplier", &EnemyDamagingCollider::_multiplier)
        .Method("EnableCollider", &EnemyDamagingCollider::EnableCollider)
        .Method("DisableCollider", &EnemyDamagingCollider::DisableCollider);
    // Also installed at registration, so the reader does not depend on an instance having woken.
    // Both calls pass the same key.
    InstallFighterReader<EnemyDamagingCollider>(kReaderKey);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

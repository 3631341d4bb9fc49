// The bar shows whole points (halves to the even neighbour) while health itself stays a float.
#include "game/gameplay/enemy/EnemyHealthController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/save/GameSaveManager.h"

namespace DEV::Scripts::Gameplay::Characters::Enemy {

using Korvel::EventManager;
using Korvel::EventName;

void EnemyHealthController::Construct(Core::GameStateManager* gameStateManager,
                                      Save::GameSaveManager* gameSaveManager) {
    _gameStateManager = gameStateManager;
    _gameSaveManager = gameSaveManager;
}

// Health is filled before the subscriptions are made. The bar is hidden when loading completes and
// shown when the level starts, so it stays out of sight between the two.
void EnemyHealthController::Awake() {
    CalculateHealthValue();
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelFail, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelComplete, this, &EnemyHealthController::HideHealthBar);
    EventManager::Subscribe(EventName::LevelStart, this, &EnemyHealthController::ShowHealthBar);
}

// Without a state manager this is false, so neither damage nor healing has any effect.
bool EnemyHealthController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == Korvel::GameState::Gameplay;
}

// Not gated by the game state, unlike the changes below, since it has to work while the level is
// still being set up. SetMaxHealth alone does not refill health or update the bar; this does.
void EnemyHealthController::CalculateHealthValue() {
    _currentHealth = _maxHealth;
    if (_healthBarUI) _healthBarUI->SetMaxHealth(std::nearbyint(_maxHealth));
}

// Under the default rounding mode 1.5 shows as 2, while 0.5 shows as 0 although the enemy still
// has health left. The bar is therefore no test for death.
void EnemyHealthController::ShowHealth() {
    if (_healthBarUI) _healthBarUI->SetHealth(std::nearbyint(_currentHealth));
}

// Damage outside play is dropped, not stored for later. A hit of 25 on 10 health leaves -15. Death
// is not started from here.
void EnemyHealthController::ApplyDamage(float damage) {
    if (!InGameplay()) return;
    _currentHealth -= damage;
    ShowHealth();
}

// Healing 25 at 90 of 100 stops at 100. Since there is no floor, healing 10 at -15 gives -5.
void EnemyHealthController::ApplyHealth(int health) {
    if (!InGameplay()) return;
    _currentHealth = std::min(_maxHealth, _currentHealth + static_cast<float>(health));
    ShowHealth();
}

void EnemyHealthController::ShowHealthBar() {
    if (_healthBarUI) _healthBarUI->gameObject()->SetActive(true);
}

void EnemyHealthController::HideHealthBar() {
    if (_healthBarUI) _healthBarUI->gameObject()->SetActive(false);
}

// Current health is not registered: Awake derives it from _maxHealth.
void EnemyHealthController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<EnemyHealthController>("EnemyHealthController")
        .Field("_healthBarUI", &EnemyHealthController::_healthBarUI)
        .Field("_maxHealth", &EnemyHealthController::_maxHealth)
        .Method("ShowHealthBar", &EnemyHealthController::ShowHealthBar)
        .Method("HideHealthBar", &EnemyHealthController::HideHealthBar)
        .Construct(&EnemyHealthController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

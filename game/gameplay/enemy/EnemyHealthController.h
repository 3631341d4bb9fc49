// An enemy's health and its bar. Health changes only in play and has no floor; the bar hides while no level
// is being played.
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters::Player {
class HealthBarUI;
}

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// The health of one enemy.
class EnemyHealthController : public Engine::Behaviour {
public:
    /// Injection: the game state gates every change.
    void Construct(Core::GameStateManager* gameStateManager, Save::GameSaveManager* gameSaveManager);

    /// Full health, and the bar's maximum and value at the maximum in whole points.
    void CalculateHealthValue();
    /// Lowers health by damage while in play; no lower clamp.
    void ApplyDamage(float damage);
    /// Heals by a whole amount while in play, up to the maximum.
    void ApplyHealth(int health);
    /// Shows the bar's object.
    void ShowHealthBar();
    /// Hides the bar's object.
    void HideHealthBar();

    /// The maximum health.
    float MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(float value) { _maxHealth = value; }
    /// The current health (below zero after an overkill).
    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float value) { _currentHealth = value; }

    /// Fills health and listens to the level events that show and hide the bar.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool InGameplay() const;
    void ShowHealth();

    Core::GameStateManager* _gameStateManager = nullptr;
    Save::GameSaveManager* _gameSaveManager = nullptr;
    Player::HealthBarUI* _healthBarUI = nullptr;
    float _maxHealth = 100;
    float _currentHealth = 0;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

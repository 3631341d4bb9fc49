// The fighter's single pool of health: every harm to any segment ends here, heals arrive from med-kits, and
// health at or below zero fails the level. Also fades the world-space health bar in and out with the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class CanvasGroup;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {
class Vignette;
}
namespace DEV::Scripts::Gameplay::Level {
class DamageEffectCharacter;
}

namespace DEV::Scripts::Gameplay::Characters::Player {

class HealthBarUI;

/// The fighter's health.
class PlayerHealthController : public Engine::Behaviour {
public:
    /// Injection: the game state (gates every hit) and the screen facade.
    void Construct(Core::GameStateManager* gameStateManager, UI::UIFacade* uIFacade);

    /// A hit of damage (positive) while in play: raises PlayerApplyDamage first, then lowers health without
    /// a floor; at or below zero the level fails. Ignored outside play.
    void ApplyDamage(float damage);
    /// Heals by health, up to the maximum, while in play; the heal flash plays even outside play.
    void ApplyHealth(float health);
    /// Maximum := maximum * health boost, full heal, bar rescaled. Multiplies again on every call.
    void UpdateHealthValue();
    /// Fades the bar in at 2 alpha per second of game time.
    Engine::Routine ShowHealthBar();
    /// Fades the bar out at 2 alpha per second of game time.
    Engine::Routine HideHealthBar();
    /// Hides the bar at once.
    void HideHealthBarNow();
    /// On LevelStart (start and revive): refill from the boosted maximum and fade the bar in.
    void LevelStartSettings();
    /// On LevelFail: fade the bar out.
    void LevelFailSettings();
    /// On LevelComplete: fade the bar out.
    void LevelCompleteSettings();

    /// The maximum health (boosted).
    float MaxHealth() const { return _maxHealth; }
    /// The current health (may be below zero after the killing hit).
    float CurrentHealth() const { return _currentHealth; }

    /// Listens to the level events.
    void Awake() override;
    /// Sets health up from the boost and listens to health upgrades.
    void Start() override;
    /// In play, darkens the low-health vignette by the share of health left.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool InGameplay() const;
    /// The gameplay screen's vignette, or null while there is none.
    UI::Vignette* ScreenVignette() const;

    Core::GameStateManager* _gameStateManager = nullptr;
    UI::UIFacade* _uIFacade = nullptr;
    Level::DamageEffectCharacter* _damageEffect = nullptr;
    HealthBarUI* _healthBarUI = nullptr;
    Engine::CanvasGroup* _healthBarCanvas = nullptr;
    float _maxHealth = 100;
    float _currentHealth = 0;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

// Listeners of PlayerApplyDamage run before health changes, so they judge a hit by the health it met.
#include "game/gameplay/player/PlayerHealthController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EventManager.h"
#include "game/core/GameStateManager.h"
#include "game/gameplay/level/DamageEffectCharacter.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/meta/upgrades/UpgradeStatsSystem.h"
#include "game/presentation/VibrationService.h"
#include "game/ui/framework/UIFacade.h"
#include "game/ui/gameplay/GameplayScreen.h"
#include "game/ui/gameplay/Vignette.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

using Korvel::EventManager;
using Korvel::EventName;
using Korvel::GameState;

// Keeps the fighter's health and drives everything that shows it: bar, vignette, hit effect and
// vibration. Level events refill health and fade the bar, while ApplyDamage and ApplyHealth move
// the value between those events. The game state gates both changes, and ApplyDamage itself ends
// play by setting LevelFailed. The injected pointers may be null: without a game state no hit or
// heal counts.
void PlayerHealthController::Construct(Core::GameStateManager* gameStateManager, UI::UIFacade* uIFacade) {
    _gameStateManager = gameStateManager;
    _uIFacade = uIFacade;
}

void PlayerHealthController::Awake() {
    // Hiding the bar when loading completes lets the fade on LevelStart begin from zero alpha.
    EventManager::Subscribe(EventName::LevelLoadingCompleted, this,
                            &PlayerHealthController::HideHealthBarNow);
    EventManager::Subscribe(EventName::LevelFail, this, &PlayerHealthController::LevelFailSettings);
    EventManager::Subscribe(EventName::LevelComplete, this, &PlayerHealthController::LevelCompleteSettings);
    EventManager::Subscribe(EventName::LevelStart, this, &PlayerHealthController::LevelStartSettings);
}

void PlayerHealthController::Start() {
    // Current health is 0 until this call fills it.
    UpdateHealthValue();
    EventManager::Subscribe(EventName::HealthUpgrade, this, &PlayerHealthController::UpdateHealthValue);
}

// A true result also proves that the game state pointer is set, which ApplyDamage relies on when
// it fails the level.
bool PlayerHealthController::InGameplay() const {
    return _gameStateManager && _gameStateManager->CurrentGameState() == GameState::Gameplay;
}

// Looked up on each call instead of cached, so a screen that appears or goes away later is
// handled.
UI::Vignette* PlayerHealthController::ScreenVignette() const {
    UI::GameplayScreen* screen = UI::GameplayScreenOf(_uIFacade);
    return screen ? screen->Vignette() : nullptr;
}

void PlayerHealthController::Update() {
    // The check on the maximum keeps the division below from dividing by zero.
    if (!InGameplay() || _maxHealth <= 0) return;
    // Above half health the effect leaves the vignette as it is, so the screen is not looked up every frame.
    const float share = _currentHealth / _maxHealth;
    if (!UI::Vignette::DarkensAt(share)) return;
    if (UI::Vignette* vignette = ScreenVignette()) vignette->PlayLowHealthEffect(share);
}

// Health keeps the exact product and only the bar's scale is rounded: a maximum of 75 with a boost
// of 1.5 gives 112.5 health and a scale of 112.
void PlayerHealthController::UpdateHealthValue() {
    const float boosted = _maxHealth * Upgrades::UpgradeStatsSystem::HealthBoost();
    _maxHealth = boosted;
    _currentHealth = boosted;
    // The bar shows whole points; halves go to the even neighbour.
    if (_healthBarUI) _healthBarUI->SetMaxHealth(std::nearbyint(boosted));
}

void PlayerHealthController::ApplyDamage(float damage) {
    if (!InGameplay()) return;
    EventManager::Raise(EventName::PlayerApplyDamage);
    if (UI::Vignette* vignette = ScreenVignette()) vignette->PlayDamageEffect();
    if (_damageEffect) _damageEffect->Play();
    // With 10 health left, a hit of 25 stores -15 and passes -15 to the bar. The new value is
    // stored before the state changes, so code reacting to the failure reads the final health.
    _currentHealth -= damage;
    if (_healthBarUI) _healthBarUI->SetHealth(_currentHealth);
    if (_currentHealth <= 0) _gameStateManager->SetGameState(GameState::LevelFailed);
}

void PlayerHealthController::ApplyHealth(float health) {
    // Placed above the state check on purpose: the flash belongs to every heal call, while
    // vibration and health below it need play.
    if (UI::Vignette* vignette = ScreenVignette()) vignette->PlayHealEffect();
    if (!InGameplay()) return;
    Presentation::VibrationService::KeepMedKit();
    // The cap makes 90 plus 25 end at 100 when the maximum is 100.
    _currentHealth = std::min(_maxHealth, _currentHealth + health);
    if (_healthBarUI) _healthBarUI->SetHealth(_currentHealth);
}

Engine::Routine PlayerHealthController::ShowHealthBar() {
    // The fade starts from the current alpha: from 0 it takes half a second, from 0.5 a quarter.
    // The canvas pointer is tested again after each frame's wait, and without a canvas the routine
    // ends at once.
    while (_healthBarCanvas && _healthBarCanvas->alpha() < 1) {
        _healthBarCanvas->SetAlpha(_healthBarCanvas->alpha() + 2 * Engine::Time::deltaTime());
        co_await Engine::NextFrame();
    }
}

Engine::Routine PlayerHealthController::HideHealthBar() {
    while (_healthBarCanvas && _healthBarCanvas->alpha() > 0) {
        _healthBarCanvas->SetAlpha(_healthBarCanvas->alpha() - 2 * Engine::Time::deltaTime());
        co_await Engine::NextFrame();
    }
}

void PlayerHealthController::HideHealthBarNow() {
    if (_healthBarCanvas) _healthBarCanvas->SetAlpha(0);
}

void PlayerHealthController::LevelStartSettings() {
    // Refilling comes first, so the bar already has its new scale when it begins to appear.
    UpdateHealthValue();
    StartRoutine(ShowHealthBar());
}

void PlayerHealthController::LevelFailSettings() {
    StartRoutine(HideHealthBar());
}

void PlayerHealthController::LevelCompleteSettings() {
    StartRoutine(HideHealthBar());
}

void PlayerHealthController::RegisterType(Engine::TypeRegistry& registry) {
    // Current health is left out because UpdateHealthValue derives it from the maximum.
    registry.Component<PlayerHealthController>("PlayerHealthController")
        .Field("_damageEffect", &PlayerHealthController::_damageEffect)
        .Field("_healthBarUI", &PlayerHealthController::_healthBarUI)
        .Field("_healthBarCanvas", &PlayerHealthController::_healthBarCanvas)
        .Field("_maxHealth", &PlayerHealthController::_maxHealth)
        .Method("ApplyDamage", &PlayerHealthController::ApplyDamage)
        .Method("ApplyHealth", &PlayerHealthController::ApplyHealth)
        .Construct(&PlayerHealthController::Construct);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

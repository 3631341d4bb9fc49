// The full-screen vignette of the gameplay screen: a red flash on damage, a green one on healing, and a dark
// layer that deepens as health runs low.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Image;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::UI {

/// Damage, heal and low-health feedback over the whole screen.
class Vignette : public Engine::Behaviour {
public:
    /// A red flash (1 s: 0.5 s in, 0.5 s out) unless one is running.
    void PlayDamageEffect();
    /// A green flash on the same layer unless a heal flash is running.
    void PlayHealEffect();
    /// Below half health the low-health layer's alpha becomes 1 - 2 * percentsPlayerHealth (current / max);
    /// at half or above it keeps its last alpha.
    void PlayLowHealthEffect(float percentsPlayerHealth);
    /// Whether PlayLowHealthEffect changes anything at this share of health (below half).
    static bool DarkensAt(float percentsPlayerHealth) { return !(percentsPlayerHealth >= 0.5f); }
    /// Fades the low-health layer out over 0.25 s (level won or lost).
    void HideLowHealthEffect();

    /// Whether a damage flash is running.
    bool IsDamageEffectPlay() const { return _isDamageEffectPlay; }
    /// Whether a heal flash is running.
    bool IsHealEffectPlay() const { return _isHealEffectPlay; }
    /// The flash layer.
    Engine::Image* FlashLayer() const { return _vignette; }
    /// The low-health layer.
    Engine::Image* LowHealthLayer() const { return _vignetteLowHealth; }

    /// Colours the low-health layer and listens to the level's end.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    /// Colours the flash layer and fades it in and out; the flag is set for the flash's length.
    void PlayFlash(const Engine::Color& color, bool& running);

    Engine::Image* _vignette = nullptr;
    Engine::Image* _vignetteLowHealth = nullptr;
    Engine::Color _healColor{0.12f, 0.91f, 0.2f, 1};
    Engine::Color _damageColor{1, 0.2f, 0.23f, 1};
    Engine::Color _lowHealthColor{0.31f, 0, 0, 1};
    bool _isHealEffectPlay = false;
    bool _isDamageEffectPlay = false;
};

}  // namespace DEV::Scripts::UI

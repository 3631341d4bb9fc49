// The damage flash of a character (the fighter, an enemy): one flash per hit that does not queue, or a blink
// series that overrides whatever runs (a bomber's countdown).
#pragma once

#include <vector>

#include "game/gameplay/level/DamageEffect.h"

namespace DEV::Scripts::Gameplay::Level {

/// Flashes every body renderer of a character.
class DamageEffectCharacter : public DamageEffect {
public:
    /// One flash unless one is running; returns the half-blink length, or 0 when a flash was already running.
    float Play() override;
    /// Cuts off whatever runs and blinks blinkCount times over duration seconds; returns duration.
    float Play(int blinkCount, float duration);
    /// The single flash: to the damage colour and back, one half-blink each.
    Engine::Routine DamageBlinkSeq();
    /// The blink series: blinkCount blinks of duration / blinkCount seconds each.
    Engine::Routine DamageBlinkSeq(int blinkCount, float duration);

    /// The body renderers that flash.
    const std::vector<Engine::Handle<Engine::MeshRenderer>>& SkinnedMeshRenderers() const {
        return _skinnedMeshRenderers;
    }
    /// Whether a flash or blink series is running.
    bool IsDamageEffectPlay() const { return _isDamageEffectPlay; }

    /// Takes the colour to return to from the first renderer's material.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    /// Lerps every live renderer and waits for the last one started to end.
    Engine::Routine LerpAll(Engine::Color color, float duration);

    // Held by handle: an enemy's cut-off limb may be destroyed while its body still flashes.
    std::vector<Engine::Handle<Engine::MeshRenderer>> _skinnedMeshRenderers;
    bool _isVibrateOnApplyDamage = false;
    bool _isDamageEffectPlay = false;
};

}  // namespace DEV::Scripts::Gameplay::Level

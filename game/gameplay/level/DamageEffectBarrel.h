// The blinking of an explosive barrel through its countdown: one mesh, a fixed number of blinks over the
// countdown's length.
#pragma once

#include "game/gameplay/level/DamageEffect.h"

namespace DEV::Scripts::Gameplay::Level {

/// Blinks the barrel's own mesh renderer.
class DamageEffectBarrel : public DamageEffect {
public:
    /// Starts another blink sequence (they do not exclude each other); returns Duration().
    float Play() override;
    /// _ticksCount blinks, each half toward the damage colour and half back.
    Engine::Routine DamageBlinkSeq();
    /// The length of the whole blinking, in seconds (the barrel's countdown).
    float Duration() const { return _duration; }

    /// Takes the mesh renderer on its object and its material's colour.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    float _duration = 3;
    float _ticksCount = 3;
    Engine::Handle<Engine::MeshRenderer> _meshRenderer;
};

}  // namespace DEV::Scripts::Gameplay::Level

// The barrel keeps no running mark: its countdown plays once, and a second call simply blinks alongside.
#include "game/gameplay/level/DamageEffectBarrel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace DEV::Scripts::Gameplay::Level {

using Engine::Color;

// Blinks a barrel's mesh between its damage colour and its own material colour. Awake caches the
// renderer and that colour; Play starts the sequence and reports its planned length at once, even
// when there is no renderer to blink.
void DamageEffectBarrel::Awake() {
    DamageEffect::Awake();
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
    OriginColor = _meshRenderer ? SharedBaseColor(_meshRenderer.Get()) : Color::white();
}

float DamageEffectBarrel::Play() {
    StartRoutine(DamageBlinkSeq());
    return _duration;
}

Engine::Routine DamageEffectBarrel::DamageBlinkSeq() {
    if (!_meshRenderer) co_return;
    // With the defaults, 3 s over 3 blinks gives 0.5 s per half, and six halves fill the 3 s. A
    // count of 0 skips the division, and the loop below never runs.
    const float halfBlink = _ticksCount > 0 ? _duration / _ticksCount * 0.5f : 0.0f;
    for (int blinks = 0; static_cast<float>(blinks) < _ticksCount; ++blinks) {
        co_await MeshRendererColorLerp(_meshRenderer.Get(), _damageEffectColor, halfBlink);
        co_await MeshRendererColorLerp(_meshRenderer.Get(), OriginColor, halfBlink);
    }
}

void DamageEffectBarrel::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DamageEffectBarrel>("DamageEffectBarrel")
        .Base<DamageEffect>()
        .Field("_duration", &DamageEffectBarrel::_duration)
        .Field("_ticksCount", &DamageEffectBarrel::_ticksCount);
}

}  // namespace DEV::Scripts::Gameplay::Level

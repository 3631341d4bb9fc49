// A single flash never restarts a running one, so a flurry of hits reads as one flash; the blink series
// stops everything first because it stands for a countdown that must not be cut short by a hit.
#include "game/gameplay/level/DamageEffectCharacter.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/presentation/VibrationService.h"

namespace DEV::Scripts::Gameplay::Level {

using Engine::Color;

void DamageEffectCharacter::Awake() {
    DamageEffect::Awake();
    if (_skinnedMeshRenderers.empty()) return;  // nothing will flash; the colour is never used
    const Engine::MeshRenderer* first = _skinnedMeshRenderers.front().Get();
    OriginColor = first ? SharedBaseColor(first) : Color::white();
}

float DamageEffectCharacter::Play() {
    if (_isDamageEffectPlay) return 0;
    StartRoutine(DamageBlinkSeq());
    return _tickDuration;
}

float DamageEffectCharacter::Play(int blinkCount, float duration) {
    StopAllRoutines();
    StartRoutine(DamageBlinkSeq(blinkCount, duration));
    return duration;
}

Engine::Routine DamageEffectCharacter::LerpAll(Color color, float duration) {
    std::vector<Engine::MeshRenderer*> live;
    for (const auto& handle : _skinnedMeshRenderers) {
        if (Engine::MeshRenderer* renderer = handle.Get()) live.push_back(renderer);
    }
    if (live.empty()) co_return;
    for (size_t i = 0; i + 1 < live.size(); ++i)
        StartRoutine(SkinnedMeshRendererColorLerp(live[i], color, duration));
    // The last lerp runs inside this routine, so the next half-blink starts the frame it ends, not one later.
    co_await SkinnedMeshRendererColorLerp(live.back(), color, duration);
}

Engine::Routine DamageEffectCharacter::DamageBlinkSeq() {
    _isDamageEffectPlay = true;
    if (_isVibrateOnApplyDamage) Presentation::VibrationService::ApplyDamage();
    co_await LerpAll(_damageEffectColor, _tickDuration);
    co_await LerpAll(OriginColor, _tickDuration);
    _isDamageEffectPlay = false;
}

Engine::Routine DamageEffectCharacter::DamageBlinkSeq(int blinkCount, float duration) {
    _isDamageEffectPlay = true;
    const float halfBlink = blinkCount > 0 ? duration / static_cast<float>(blinkCount) * 0.5f : 0.0f;
    for (int i = 0; i < blinkCount; ++i) {
        if (_isVibrateOnApplyDamage) Presentation::VibrationService::ApplyDamage();
        co_await LerpAll(_damageEffectColor, halfBlink);
        co_await LerpAll(OriginColor, halfBlink);
    }
    _isDamageEffectPlay = false;
}

void DamageEffectCharacter::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DamageEffectCharacter>("DamageEffectCharacter")
        .Base<DamageEffect>()
        .Field("_skinnedMeshRenderers", &DamageEffectCharacter::_skinnedMeshRenderers)
        .Field("_isVibrateOnApplyDamage", &DamageEffectCharacter::_isVibrateOnApplyDamage);
}

}  // namespace DEV::Scripts::Gameplay::Level

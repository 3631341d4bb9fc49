// Each lerp starts again from the material's own colour, so the way back from the flash colour is an instant
// return to the material colour followed by a blend to OriginColor; that look is intended.
#include "game/gameplay/level/DamageEffect.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace DEV::Scripts::Gameplay::Level {

using Engine::Color;
using Engine::MeshRenderer;

void DamageEffect::Awake() {
    _materialPropertyBlock = Engine::MaterialPropertyBlock();
    _colorID = Engine::Shader::PropertyToID("_BaseColor");
}

void DamageEffect::OnDestroy() {
    StopAllRoutines();
}

Color DamageEffect::SharedBaseColor(const MeshRenderer* renderer) {
    const auto& material = renderer->sharedMaterial();
    // No material draws with the default white one.
    return material ? material->color() : Color::white();
}

Engine::Routine DamageEffect::SkinnedMeshRendererColorLerp(MeshRenderer* skinnedMeshRenderer, Color newColor,
                                                           float duration) {
    return ColorLerp(skinnedMeshRenderer, newColor, duration, true);
}

Engine::Routine DamageEffect::MeshRendererColorLerp(MeshRenderer* meshRenderer, Color newColor,
                                                    float duration) {
    return ColorLerp(meshRenderer, newColor, duration, false);
}

Engine::Routine DamageEffect::ColorLerp(MeshRenderer* renderer, Color newColor, float duration,
                                        bool keepOverrides) {
    // A body part may be cut off and destroyed mid-flash: hold it by handle and stop quietly.
    Engine::Handle<MeshRenderer> target(renderer);
    if (!target) co_return;
    const Color start = SharedBaseColor(target.Get());
    float elapsed = 0;
    while (elapsed <= duration) {
        if (!target) co_return;
        if (keepOverrides) target->GetPropertyBlock(_materialPropertyBlock);
        const float t = duration > 0 ? Engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
        _materialPropertyBlock.SetColor(_colorID, Color::Lerp(start, newColor, t));
        target->SetPropertyBlock(_materialPropertyBlock);
        elapsed += Engine::Time::deltaTime();
        co_await Engine::NextFrame();
    }
    if (!target) co_return;
    if (keepOverrides) target->GetPropertyBlock(_materialPropertyBlock);
    _materialPropertyBlock.SetColor(_colorID, newColor);
    target->SetPropertyBlock(_materialPropertyBlock);
}

void DamageEffect::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<DamageEffect>("DamageEffect")
        .Field("_damageEffectColor", &DamageEffect::_damageEffectColor)
        .Field("_tickDuration", &DamageEffect::_tickDuration)
        .Method("Play", [](DamageEffect& effect) { effect.Play(); });
}

}  // namespace DEV::Scripts::Gameplay::Level

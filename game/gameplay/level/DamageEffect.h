// The hit flash shared by characters and barrels: colour lerps on per-renderer overrides of "_BaseColor",
// so materials shared between objects never change.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {
class MeshRenderer;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Level {

/// The colour animation behind every damage flash.
class DamageEffect : public Engine::Behaviour {
public:
    /// Starts the flash; returns how long it will take in seconds (0 when nothing starts).
    virtual float Play() = 0;

    /// Blends a body renderer's tint from its material's colour to newColor over duration seconds, keeping
    /// the renderer's other overrides.
    Engine::Routine SkinnedMeshRendererColorLerp(Engine::MeshRenderer* skinnedMeshRenderer,
                                                 Engine::Color newColor, float duration);
    /// Blends a plain mesh renderer's tint from its material's colour to newColor over duration seconds.
    Engine::Routine MeshRendererColorLerp(Engine::MeshRenderer* meshRenderer, Engine::Color newColor,
                                          float duration);

    /// The colour every flash returns to, taken when the effect is created.
    Engine::Color OriginColor;

    /// The flash colour.
    const Engine::Color& DamageEffectColor() const { return _damageEffectColor; }
    /// One half-blink of a single flash, in seconds.
    float TickDuration() const { return _tickDuration; }

    /// Prepares the override block and the colour property id.
    void Awake() override;
    /// A destroyed effect leaves no routine behind.
    void OnDestroy() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    /// The material colour a lerp starts from: the shared material's, never a tint being shown.
    static Engine::Color SharedBaseColor(const Engine::MeshRenderer* renderer);

    Engine::Color _damageEffectColor{1, 0, 0, 1};
    float _tickDuration = 0.15f;
    Engine::MaterialPropertyBlock _materialPropertyBlock;
    int _colorID = 0;

private:
    Engine::Routine ColorLerp(Engine::MeshRenderer* renderer, Engine::Color newColor, float duration,
                              bool keepOverrides);
};

}  // namespace DEV::Scripts::Gameplay::Level

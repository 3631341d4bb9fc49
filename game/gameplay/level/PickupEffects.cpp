// Shared pickup effects.
#include "game/gameplay/level/PickupEffects.h"

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace DEV::Scripts::Gameplay::Level {

// Two stateless helpers that free a pickup's burst and end its idle tweens before it shrinks; both
// do nothing when given null.
void PlayLeftBehind(Engine::ParticleSystem* burst, Engine::Transform* parent) {
    if (!burst) return;
    burst->transform()->SetParent(parent, true);
    burst->Play();
}

void StopIdleTweens(Engine::Transform* pickup) {
    if (!pickup) return;
    Engine::Tweens::Kill(pickup);
    // Recursion reaches a model at any depth, since killing covers one transform at a time.
    for (Engine::Transform* child : pickup->children())
        StopIdleTweens(child);
}

}  // namespace DEV::Scripts::Gameplay::Level

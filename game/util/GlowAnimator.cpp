// Glow animation: a per-frame spin and a ping-pong scale pulse.
#include "game/util/GlowAnimator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace DEV::Scripts::Utils {

void GlowAnimator::OnEnable() {
    active = true;
}

void GlowAnimator::OnDisable() {
    active = false;
}

void GlowAnimator::Update() {
    if (!active) return;
    if (rotate) transform()->Rotate(rotationSpeed);
    if (scale) {
        // The direction flips only once the value has passed an end, so the clamped scale rests there for a
        // frame or two before turning back.
        if (scaleInterpolationValue > 1.0f) scaleIncreasing = false;
        if (scaleInterpolationValue < 0.0f) scaleIncreasing = true;
        const float step = scaleSpeed * Engine::Time::deltaTime();
        scaleInterpolationValue += scaleIncreasing ? step : -step;
        transform()->SetLocalScale(Engine::Vector3::Lerp(minScale, maxScale, scaleInterpolationValue));
    }
}

}  // namespace DEV::Scripts::Utils

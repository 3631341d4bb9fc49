// A glow or halo that spins and breathes: turns a fixed angle each frame and ping-pongs its scale between two
// sizes, lingering a moment at each end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace DEV::Scripts::Utils {

/// Spins its object and pulses its local scale while enabled.
class GlowAnimator : public Engine::Behaviour {
public:
    /// Whether the object spins.
    bool rotate = true;
    /// Degrees turned about the object's own axes each frame (per frame, not per second).
    Engine::Vector3 rotationSpeed{0, 0, 1};
    /// Whether the scale pulses.
    bool scale = true;
    /// Local scale at the low end of the pulse.
    Engine::Vector3 minScale{1, 1, 1};
    /// Local scale at the high end of the pulse.
    Engine::Vector3 maxScale{1, 1, 1};
    /// Pulse progress per second of game time (1 crosses from minScale to maxScale in one second).
    float scaleSpeed = 0.1f;
    /// Where the pulse stands: 0 is minScale, 1 is maxScale; it overshoots slightly, which holds the ends.
    float scaleInterpolationValue = 0.0f;
    /// Whether the pulse is growing.
    bool scaleIncreasing = true;
    /// Set while the component is enabled on an active object.
    bool active = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace DEV::Scripts::Utils

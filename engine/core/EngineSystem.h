// The hook by which engine modules (input, physics, tweens, rendering) join the frame loop's phases.
#pragma once

namespace Engine {

/// A module that takes part in the frame loop. Every hook is optional; systems run in registration order.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// Phase 1: poll the platform and dispatch pointer events.
    virtual void PollInput() {}
    /// Phase 2, after FixedUpdate of each fixed step: advance the simulation by dt seconds and send its
    /// messages.
    virtual void StepPhysics(float dt) { (void)dt; }
    /// Phase 5: advance animations and tweens by game and real seconds.
    virtual void AdvanceAnimations(float dt, float unscaledDt) {
        (void)dt;
        (void)unscaledDt;
    }
    /// Phase 8: draw the scene, then the UI.
    virtual void Render() {}
    /// Phase 9: show the frame.
    virtual void Present() {}
};

}  // namespace Engine

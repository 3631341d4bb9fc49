// The physics system: owns the Bullet world, builds bodies, colliders and joints from the components, steps
// once per fixed step, writes poses back and sends collision and trigger messages.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

namespace PhysicsDetail {
class WorldImpl;
}

/// Settings of a physics world.
struct PhysicsWorldDef {
    /// Speed below which a body may fall asleep, metres per second.
    float sleepLinearVelocity = 0.05f;
    /// Spin below which a body may fall asleep, radians per second.
    float sleepAngularVelocity = 0.05f;
};

/// Counters of the last step, for tests and profiling.
struct PhysicsStepStats {
    int bodies = 0;           ///< Rigid bodies in the world.
    int staticColliders = 0;  ///< Static and trigger collision objects.
    int joints = 0;           ///< Built constraints.
    int contactPairs = 0;     ///< Collider pairs touching after the step.
    int messages = 0;         ///< Collision and trigger messages sent.
};

/// The one physics world. Add it to the frame loop with FrameLoop::AddSystem; components created before it
/// are picked up when it is made. Messages: after each step, OnCollisionEnter/Stay/Exit and
/// OnTriggerEnter/Stay/Exit go to the components of both objects whose types declare them (a body's
/// messages to its own object).
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The live world, or null.
    static PhysicsWorld* Current();

    /// One step of dt seconds: sync moved transforms, simulate, write poses back, send messages.
    void StepPhysics(float dt) override;
    /// Builds whatever components changed since the last step (queries call this themselves).
    void SyncComponents();

    /// Whether DebugLines() draws anything (off by default; a development key switches it).
    bool debugDrawEnabled() const { return _debugDraw; }
    void SetDebugDrawEnabled(bool value) { _debugDraw = value; }
    /// Wireframes of the colliders and the joint frames and limits, for the renderer.
    std::vector<DebugLine> DebugLines() const;

    /// Counters of the last step.
    const PhysicsStepStats& lastStepStats() const;
    /// Steps run since the world was made.
    uint64_t stepCount() const;

    /// The implementation (engine/physics only).
    PhysicsDetail::WorldImpl& impl() { return *_impl; }

private:
    std::unique_ptr<PhysicsDetail::WorldImpl> _impl;
    bool _debugDraw = false;
};

}  // namespace Engine

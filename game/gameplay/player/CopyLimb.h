// Pulls one physical limb toward the pose of its twin in the hidden animated skeleton, through the target
// rotation of the limb's joint; how hard is the joint drive's spring.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class ConfigurableJoint;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters {

/// Copies an animated limb's local rotation into this limb's joint target each physics step.
class CopyLimb : public Engine::Behaviour {
public:
    /// The animated limb to copy.
    Engine::Transform* TargetLimb = nullptr;
    /// This limb's joint.
    Engine::ConfigurableJoint* ConfigurableJoint = nullptr;

    /// This limb's local rotation when it started (the pose the joint was built in).
    const Engine::Quaternion& StartRotation() const { return _startRotation; }

    /// Records the start rotation.
    void Start() override;
    /// target = inverse(animated local rotation) * start rotation.
    void FixedUpdate() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Quaternion _startRotation;
    // The animated limb's local rotation at the last pull and the joint target it left. While both still hold
    // the same pull would compute the same target, which the joint already has, and change nothing.
    Engine::Quaternion _pulledFrom;
    Engine::Quaternion _leftTarget;
    bool _pulled = false;
};

}  // namespace DEV::Scripts::Gameplay::Characters

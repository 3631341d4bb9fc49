// The idle animation of the hidden skeleton: a bone swings about its authored pose by a sine, so the
// physical body that copies the skeleton breathes while it stands.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Characters {

/// Turns its bone by amplitude * sin(2π (time / period + phase)) about the pose it woke in.
class PoseSway : public Engine::Behaviour {
public:
    /// The bone's rotation for a time in seconds.
    Engine::Quaternion PoseAt(float seconds) const;

    /// Records the authored pose.
    void Awake() override;
    /// Applies the pose of the current game time.
    void Update() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Vector3 _amplitude;  // Euler degrees at the peak of the swing
    float _period = 3.0f;        // seconds per breath
    float _phase = 0;            // fraction of a period
    Engine::Quaternion _restRotation;
};

}  // namespace DEV::Scripts::Gameplay::Characters

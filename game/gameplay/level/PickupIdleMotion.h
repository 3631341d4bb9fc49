// The idle motion of a pickup waiting in the level: a steady spin and a gentle bob, as tweens on its model so
// the pickup can stop them when it is taken.
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::Gameplay::Level {

/// Spins and bobs a model while its pickup waits.
class PickupIdleMotion : public Engine::Behaviour {
public:
    /// Starts the tweens on the model (this object when none is authored).
    void Start() override;
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Engine::Transform* _model = nullptr;
    float _spinSeconds = 2.5f;  ///< Seconds per full turn about the model's up axis; 0 turns nothing.
    float _bobHeight = 0.15f;   ///< Metres up and down.
    float _bobSeconds = 0.8f;   ///< Seconds of one way of the bob.
};

}  // namespace DEV::Scripts::Gameplay::Level

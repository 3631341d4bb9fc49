// A steady spin for props and pickups: turns about the object's own axes at a rate in degrees per second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace DEV::Scripts::Utils {

/// Turns its object by eulerAngles * speed degrees per second of game time.
class Rotate : public Engine::Behaviour {
public:
    /// Multiplier on eulerAngles.
    float speed = 0.0f;
    /// Turn rate in degrees per second about the object's own X, Y and Z axes, before speed.
    Engine::Vector3 eulerAngles{0, 0, 0};

    void Update() override;
};

}  // namespace DEV::Scripts::Utils

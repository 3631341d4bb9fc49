// Joins the tween manager to the frame loop: tweens advance in the animation phase, after routines.
#pragma once

#include "engine/core/EngineSystem.h"

namespace Engine {

/// Advances every tween once per frame on game time or real time, as each tween asks.
class TweenSystem final : public EngineSystem {
public:
    void AdvanceAnimations(float dt, float unscaledDt) override;
};

}  // namespace Engine

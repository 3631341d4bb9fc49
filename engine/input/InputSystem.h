// Joins input to the frame loop: each frame's PollInput phase turns the queued events into the frame's.
#pragma once

#include "engine/core/EngineSystem.h"

namespace Engine {

/// Moves queued input into the current frame. The window system (when present) pumps SDL before this runs.
class InputSystem final : public EngineSystem {
public:
    void PollInput() override;
};

}  // namespace Engine

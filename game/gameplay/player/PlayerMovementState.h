// Whether the fighter is being steered or left to settle.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Gameplay::Characters::Player {

/// The fighter's movement state.
enum class PlayerMovementState : int32_t {
    Idle = 0,
    Move = 1,
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

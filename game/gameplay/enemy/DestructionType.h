// How a body part reacts when its turn to break off comes: it breaks, it never does, or breaking it kills.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// A body part's fate under damage.
enum class DestructionType : int32_t {
    Destructible = 0,    ///< Breaks off when its turn comes.
    Indestructible = 1,  ///< Never breaks off (a torso).
    Killing = 2,         ///< Breaking it off kills (a head).
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

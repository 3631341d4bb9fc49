// The camera set-ups of the game's screens.
#pragma once

#include <cstdint>

namespace Korvel {

/// Which virtual camera set-up is live.
enum class CameraType : int32_t {
    MainMenu = 0,
    Gameplay = 1,
    Meta = 2,
    Shop = 3,
    LevelComplete = 4,
    LevelFail = 5,
    ArenaLobby = 6,
};

}  // namespace Korvel

// The game's states and the level types every level root carries.
#pragma once

#include <cstdint>

namespace Korvel {

/// Where the game is; GameStateManager owns the current value.
enum class GameState : int32_t {
    MainMenu = 0,
    Gameplay = 1,
    LevelComplete = 2,
    LevelFailed = 3,
    Shop = 4,
    LevelLoading = 5,
};

/// The kind of a level; selection and the level counters go by it.
enum class LevelType : int32_t {
    Base = 0,
    Arena = 1,
    Bonus = 2,
};

}  // namespace Korvel

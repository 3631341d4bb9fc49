// Win and lose buttons on the first form of the gameplay screen, so the loop from menu to level end can be
// played before levels decide their own end (the last enemy's death, the player's last hit point).
#pragma once

#include "engine/core/Component.h"
#include "game/core/ServiceForward.h"

namespace Engine {
class TypeRegistry;
}

namespace DEV::Scripts::UI {

/// Ends the level in play on request.
class LevelEndShortcut : public Engine::Behaviour {
public:
    /// Receives the state machine.
    void Construct(Core::GameStateManager* gameStateManager);
    /// Wins the level in play (nothing outside play).
    void WinLevel();
    /// Loses the level in play (nothing outside play).
    void LoseLevel();

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    bool InPlay() const;

    Core::GameStateManager* _gameStateManager = nullptr;
};

}  // namespace DEV::Scripts::UI

// The fighter's segment owner: links every segment to the fighter's health.
#pragma once

#include "game/gameplay/player/RagdollController.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

class PlayerHealthController;

/// The owner of the fighter's segments.
class PlayerRagdollController : public RagdollController {
public:
    /// The fighter's health, where every segment's damage ends.
    Player::PlayerHealthController* PlayerHealthController() const { return _playerHealthController; }

    /// Solver counts, then hands itself to every player segment of the list.
    void Awake() override;
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);

private:
    Player::PlayerHealthController* _playerHealthController = nullptr;
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

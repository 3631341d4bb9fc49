// Segments learn their owner from it rather than searching upward, so a detached limb keeps its link.
#include "game/gameplay/player/PlayerRagdollController.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

void PlayerRagdollController::Awake() {
    RagdollController::Awake();
    for (RagdollCollider* segment : _ragdollColliders)
        if (auto* playerSegment = dynamic_cast<PlayerRagdollCollider*>(segment))
            playerSegment->_playerRagdollController = this;
}

void PlayerRagdollController::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PlayerRagdollController>("PlayerRagdollController")
        .Base<RagdollController>()
        .Field("_playerHealthController", &PlayerRagdollController::_playerHealthController);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

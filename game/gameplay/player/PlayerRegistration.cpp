// Every type of the fighter's prefab, bases before the types deriving from them.
#include "game/gameplay/player/PlayerRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/player/CopyLimb.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/IgnoreCollisionInChild.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/gameplay/player/PlayerEffectsController.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"
#include "game/gameplay/player/PlayerRagdollController.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PlayerTrigger.h"
#include "game/gameplay/player/PoseSway.h"
#include "game/gameplay/player/SetupPhysicalBody.h"
#include "game/gameplay/player/TransfomCopier.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Fills the type registry by calling the static RegisterType of each component in turn, and keeps
// no state of its own. The sequence of calls is the only logic here: a type that names another
// through Base comes after it. A new component needs its header included above and its call placed
// below that of its base.
void RegisterPlayerTypes(Engine::TypeRegistry& registry) {
    // PlayerRagdollCollider names the first of these as its base, and both the enemy and the
    // player ragdoll controllers name the second, so this pair stays ahead of them.
    RagdollCollider::RegisterType(registry);
    RagdollController::RegisterType(registry);
    EnemyRagdollController::RegisterType(registry);
    CopyLimb::RegisterType(registry);
    IgnoreCollisionInChild::RegisterType(registry);
    PoseSway::RegisterType(registry);
    SetupPhysicalBody::RegisterType(registry);
    TransfomCopier::RegisterType(registry);
    MovementSettingsUnitBase::RegisterType(registry);
    MovementSettingsUnitRoot::RegisterType(registry);
    MovementSettingsUnitWeapon::RegisterType(registry);
    MovementSettingsSwitcher::RegisterType(registry);
    PlayerMovementController::RegisterType(registry);
    HealthBarUI::RegisterType(registry);
    PlayerHealthController::RegisterType(registry);
    // Each of these two adds its own type on top of a ragdoll base registered at the start of the
    // list.
    PlayerRagdollCollider::RegisterType(registry);
    PlayerRagdollController::RegisterType(registry);
    // This one call also registers the two nested records that the controller's lists are made of.
    PlayerSkinController::RegisterType(registry);
    PlayerTrigger::RegisterType(registry);
    PlayerEffectsController::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

// The engine does not yet let data add joints, and a ragdoll prefab is mostly joints, so their authored
// settings are registered here under the engine's own names; a later engine registration of the same types
// is ignored, so the data stays valid either way.
#include "game/gameplay/player/PlayerRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/player/CopyLimb.h"
#include "game/gameplay/player/HealthBarUI.h"
#include "game/gameplay/player/IgnoreCollisionInChild.h"
#include "game/gameplay/player/MovementSettingsSwitcher.h"
#include "game/gameplay/player/MovementSettingsUnitRoot.h"
#include "game/gameplay/player/PlayerHealthController.h"
#include "game/gameplay/player/PlayerMovementController.h"
#include "game/gameplay/player/PlayerRagdollCollider.h"
#include "game/gameplay/player/PlayerRagdollController.h"
#include "game/gameplay/player/PlayerSkinController.h"
#include "game/gameplay/player/PoseSway.h"
#include "game/gameplay/player/SetupPhysicalBody.h"
#include "game/gameplay/player/TransfomCopier.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

namespace {

void RegisterJointTypes(Engine::TypeRegistry& r) {
    using Engine::ConfigurableJoint;
    using Engine::Joint;
    r.Component<Joint>("Joint")
        .Property("connectedBody", &Joint::connectedBody, &Joint::SetConnectedBody)
        .Property("anchor", &Joint::anchor, &Joint::SetAnchor)
        .Property("axis", &Joint::axis, &Joint::SetAxis)
        .Property("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor,
                  &Joint::SetAutoConfigureConnectedAnchor)
        .Property("connectedAnchor", &Joint::connectedAnchor, &Joint::SetConnectedAnchor)
        .Property("enableCollision", &Joint::enableCollision, &Joint::SetEnableCollision);
    r.Component<Engine::FixedJoint>("FixedJoint").Base<Joint>();
    r.Component<ConfigurableJoint>("ConfigurableJoint")
        .Base<Joint>()
        .Property("secondaryAxis", &ConfigurableJoint::secondaryAxis, &ConfigurableJoint::SetSecondaryAxis)
        .Property("xMotion", &ConfigurableJoint::xMotion, &ConfigurableJoint::SetXMotion)
        .Property("yMotion", &ConfigurableJoint::yMotion, &ConfigurableJoint::SetYMotion)
        .Property("zMotion", &ConfigurableJoint::zMotion, &ConfigurableJoint::SetZMotion)
        .Property("angularXMotion", &ConfigurableJoint::angularXMotion, &ConfigurableJoint::SetAngularXMotion)
        .Property("angularYMotion", &ConfigurableJoint::angularYMotion, &ConfigurableJoint::SetAngularYMotion)
        .Property("angularZMotion", &ConfigurableJoint::angularZMotion, &ConfigurableJoint::SetAngularZMotion)
        .Property("linearLimit", &ConfigurableJoint::linearLimit, &ConfigurableJoint::SetLinearLimit)
        .Property("lowAngularXLimit", &ConfigurableJoint::lowAngularXLimit,
                  &ConfigurableJoint::SetLowAngularXLimit)
        .Property("highAngularXLimit", &ConfigurableJoint::highAngularXLimit,
                  &ConfigurableJoint::SetHighAngularXLimit)
        .Property("angularYLimit", &ConfigurableJoint::angularYLimit, &ConfigurableJoint::SetAngularYLimit)
        .Property("angularZLimit", &ConfigurableJoint::angularZLimit, &ConfigurableJoint::SetAngularZLimit)
        .Property("xDrive", &ConfigurableJoint::xDrive, &ConfigurableJoint::SetXDrive)
        .Property("yDrive", &ConfigurableJoint::yDrive, &ConfigurableJoint::SetYDrive)
        .Property("zDrive", &ConfigurableJoint::zDrive, &ConfigurableJoint::SetZDrive)
        .Property("angularXDrive", &ConfigurableJoint::angularXDrive, &ConfigurableJoint::SetAngularXDrive)
        .Property("angularYZDrive", &ConfigurableJoint::angularYZDrive, &ConfigurableJoint::SetAngularYZDrive)
        .Property("targetPosition", &ConfigurableJoint::targetPosition, &ConfigurableJoint::SetTargetPosition)
        .Property("targetRotation", &ConfigurableJoint::targetRotation,
                  &ConfigurableJoint::SetTargetRotation);
}

}  // namespace

void RegisterPlayerTypes(Engine::TypeRegistry& registry) {
    RegisterJointTypes(registry);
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
    PlayerRagdollCollider::RegisterType(registry);
    PlayerRagdollController::RegisterType(registry);
    PlayerSkinController::RegisterType(registry);
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

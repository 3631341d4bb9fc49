// Only the position springs change; dampers and force limits stay as the prefab authors them.
#include "game/gameplay/player/MovementSettingsUnitRoot.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Extends the segment switch with the hip joint's springs. Both state setters run the base part
// first and then write a pair of angular springs through SetJointDrive, so a hip without a body
// still gets its springs. The level start and death sets go further and also change the linear Z
// drive. Neither movement state touches that drive, so it keeps the value of the last
// SetInitSettings or SetDeathSettings call.
void MovementSettingsUnitRoot::SetMoveSettings(bool isDisableGravity) {
    MovementSettingsUnitBase::SetMoveSettings(isDisableGravity);
    if (_configurableJoint)
        SetJointDrive(_configurableJoint, _baseMovementSettings.MovingAngularXDrive,
                      _baseMovementSettings.MovingAngularYZDrive);
}

void MovementSettingsUnitRoot::SetIdleSettings() {
    MovementSettingsUnitBase::SetIdleSettings();
    if (_configurableJoint)
        SetJointDrive(_configurableJoint, _baseMovementSettings.IdleAngularXDrive,
                      _baseMovementSettings.IdleAngularYZDrive);
}

void MovementSettingsUnitRoot::SetJointDrive(Engine::ConfigurableJoint* configurableJoint,
                                             float angularXDrive, float angularYZDrive) {
    if (!configurableJoint) return;
    // The drives are local copies; changes reach the joint only through the two setters below.
    Engine::JointDrive x = configurableJoint->angularXDrive();
    Engine::JointDrive yz = configurableJoint->angularYZDrive();
    x.positionSpring = angularXDrive;
    yz.positionSpring = angularYZDrive;
    configurableJoint->SetAngularXDrive(x);
    configurableJoint->SetAngularYZDrive(yz);
}

void MovementSettingsUnitRoot::SetInitSettings() {
    if (!_configurableJoint) return;
    SetJointDrive(_configurableJoint, kInitAngularXSpring, kInitAngularYZSpring);
    Engine::JointDrive z = _configurableJoint->zDrive();
    // This is what brings the Z spring back after SetDeathSettings has zeroed it.
    z.positionSpring = kInitLinearZSpring;
    _configurableJoint->SetZDrive(z);
}

// The joint and the body are checked separately, so a hip without a joint is still pushed. An
// impulse is divided by mass: 200 N·s gives a 10 kg hip 20 m/s.
void MovementSettingsUnitRoot::SetDeathSettings() {
    if (_configurableJoint) {
        SetJointDrive(_configurableJoint, 0, 0);
        Engine::JointDrive z = _configurableJoint->zDrive();
        z.positionSpring = 0;
        _configurableJoint->SetZDrive(z);
    }
    if (_rigidbody)
        _rigidbody->AddForce(Engine::Vector3::forward() * kDeathImpulse, Engine::ForceMode::Impulse);
}

void MovementSettingsUnitRoot::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MovementSettingsUnitRoot>("MovementSettingsUnitRoot").Base<MovementSettingsUnitBase>();
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

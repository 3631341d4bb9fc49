// The idle values come from the body itself, so retuning a prefab's masses never needs a second edit here.
#include "game/gameplay/player/MovementSettingsUnitBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

// Swaps one segment's mass and gravity between two stored sets. Init finds the body and joint on
// the same object and reads the idle values from them; the two setters later write mass and
// gravity back to the body. The joint springs are only captured here, for a subclass to apply.
// Until Init has found a body, both setters return without effect.
void MovementSettingsUnitBase::Init() {
    if (!_rigidbody) _rigidbody = gameObject()->GetComponent<Engine::Rigidbody>();
    if (!_configurableJoint) _configurableJoint = gameObject()->GetComponent<Engine::ConfigurableJoint>();
    // The capture has to happen while the body still carries its authored mass. Running Init again
    // after SetMoveSettings would store the moving mass as the idle one, and SetIdleSettings could
    // no longer restore the original.
    if (_rigidbody) _baseMovementSettings.IdleMass = _rigidbody->mass();
    if (_configurableJoint) {
        _baseMovementSettings.IdleAngularXDrive = _configurableJoint->angularXDrive().positionSpring;
        _baseMovementSettings.IdleAngularYZDrive = _configurableJoint->angularYZDrive().positionSpring;
    }
}

void MovementSettingsUnitBase::SetMoveSettings(bool isDisableGravity) {
    if (!_rigidbody) return;
    // The flag is inverted: true passes false to SetUseGravity.
    _rigidbody->SetUseGravity(!isDisableGravity);
    _rigidbody->SetMass(_baseMovementSettings.MovingMass);
}

void MovementSettingsUnitBase::SetIdleSettings() {
    if (!_rigidbody) return;
    // Gravity comes back on whatever flag the last move call had, so idle needs no memory of it.
    _rigidbody->SetUseGravity(true);
    _rigidbody->SetMass(_baseMovementSettings.IdleMass);
}

void MovementSettingsUnitBase::Awake() {
    Init();
}

void MovementSettingsUnitBase::RegisterType(Engine::TypeRegistry& registry) {
    // The body and joint pointers are not registered, which is why Init has to look them up.
    registry.Record<BaseMovementSettings>("BaseMovementSettings")
        .Field("IdleMass", &BaseMovementSettings::IdleMass)
        .Field("IdleAngularXDrive", &BaseMovementSettings::IdleAngularXDrive)
        .Field("IdleAngularYZDrive", &BaseMovementSettings::IdleAngularYZDrive)
        .Field("MovingMass", &BaseMovementSettings::MovingMass)
        .Field("MovingAngularXDrive", &BaseMovementSettings::MovingAngularXDrive)
        .Field("MovingAngularYZDrive", &BaseMovementSettings::MovingAngularYZDrive);
    registry.Component<MovementSettingsUnitBase>("MovementSettingsUnitBase")
        .Field("_baseMovementSettings", &MovementSettingsUnitBase::_baseMovementSettings);
}

void MovementSettingsUnitWeapon::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<MovementSettingsUnitWeapon>("MovementSettingsUnitWeapon")
        .Base<MovementSettingsUnitBase>();
}

}  // namespace DEV::Scripts::Gameplay::Characters::Player

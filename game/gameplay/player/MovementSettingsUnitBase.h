// One body segment's share of the fighter's two movement states: its mass, gravity and joint springs while
// moving (tuning data) and while idle (captured from the body as authored).
#pragma once

#include "engine/core/Component.h"

namespace Engine {
class ConfigurableJoint;
class Rigidbody;
class TypeRegistry;
}  // namespace Engine

namespace DEV::Scripts::Gameplay::Characters::Player {

/// Mass in kilograms and angular position springs (N·m/rad) of a segment in each movement state.
struct BaseMovementSettings {
    float IdleMass = 0;              ///< Captured from the body when the unit wakes.
    float IdleAngularXDrive = 0;     ///< Captured twist spring.
    float IdleAngularYZDrive = 0;    ///< Captured swing spring.
    float MovingMass = 0;            ///< Mass while the joystick is held.
    float MovingAngularXDrive = 0;   ///< Twist spring while moving (used by the hip).
    float MovingAngularYZDrive = 0;  ///< Swing spring while moving (used by the hip).
};

/// Switches one segment between its idle and moving mass and gravity.
class MovementSettingsUnitBase : public Engine::Behaviour {
public:
    ~MovementSettingsUnitBase() override = default;
    /// Finds the segment's body and joint and captures the idle values from them.
    void Init();
    /// Moving mass; gravity off when isDisableGravity.
    virtual void SetMoveSettings(bool isDisableGravity);
    /// Idle mass, gravity on.
    virtual void SetIdleSettings();

    /// The segment's values.
    const BaseMovementSettings& Settings() const { return _baseMovementSettings; }
    /// The segment's body (null until Init finds one).
    Engine::Rigidbody* Body() const { return _rigidbody; }
    /// The segment's joint, or null for a segment without one.
    Engine::ConfigurableJoint* Joint() const { return _configurableJoint; }

    /// Captures the idle values as authored.
    void Awake() override;
    /// Registers the record and the unit for data.
    static void RegisterType(Engine::TypeRegistry& registry);

protected:
    BaseMovementSettings _baseMovementSettings;
    Engine::Rigidbody* _rigidbody = nullptr;
    Engine::ConfigurableJoint* _configurableJoint = nullptr;
};

/// The weapon's unit: the base behaviour under its own name.
class MovementSettingsUnitWeapon : public MovementSettingsUnitBase {
public:
    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

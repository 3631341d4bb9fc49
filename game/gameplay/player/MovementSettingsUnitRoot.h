// The hip's unit: besides mass and gravity it switches the hip joint's springs, which hold the body on the
// play plane and the torso upright, and it owns the fixed spring sets of level start and death.
#pragma once

#include "game/gameplay/player/MovementSettingsUnitBase.h"

namespace DEV::Scripts::Gameplay::Characters::Player {

/// The hip segment's unit.
class MovementSettingsUnitRoot : public MovementSettingsUnitBase {
public:
    /// Twist spring at level start and end, N·m/rad.
    static constexpr float kInitAngularXSpring = 500;
    /// Swing spring at level start and end, N·m/rad.
    static constexpr float kInitAngularYZSpring = 2000;
    /// Spring of the linear Z drive toward the play plane at level start and end, N/m.
    static constexpr float kInitLinearZSpring = 500;
    /// Push along world +Z on death, newton-seconds.
    static constexpr float kDeathImpulse = 200;

    /// Base behaviour, then the moving springs on the hip joint.
    void SetMoveSettings(bool isDisableGravity) override;
    /// Base behaviour, then the captured idle springs on the hip joint.
    void SetIdleSettings() override;
    /// Springs 500 / 2000 and linear Z 500; mass and gravity untouched. Nothing without a joint.
    void SetInitSettings();
    /// Zero springs (with a joint), then the death impulse along +Z on the hip body.
    void SetDeathSettings();
    /// Replaces only the position springs of both angular drives; nothing for a null joint.
    static void SetJointDrive(Engine::ConfigurableJoint* configurableJoint, float angularXDrive,
                              float angularYZDrive);

    /// Registers the type for data.
    static void RegisterType(Engine::TypeRegistry& registry);
};

}  // namespace DEV::Scripts::Gameplay::Characters::Player

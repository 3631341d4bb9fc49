// A limb whose joint was removed (a severed enemy part) simply stops being pulled.
#include "game/gameplay/player/CopyLimb.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Characters {

void CopyLimb::Start() {
    _startRotation = transform()->localRotation();
    _pulled = false;
}

void CopyLimb::FixedUpdate() {
    if (!TargetLimb || !ConfigurableJoint) return;
    // The limbs the idle sway does not turn hold still; their pull is already the joint's target.
    const Engine::Quaternion& from = TargetLimb->localRotation();
    if (_pulled && Engine::BitwiseEqual(from, _pulledFrom) &&
        Engine::BitwiseEqual(ConfigurableJoint->targetRotation(), _leftTarget))
        return;
    ConfigurableJoint->SetTargetRotation(Engine::Quaternion::Inverse(from) * _startRotation);
    // The joint keeps a target only once it equals the one asked for (or one equal to it was already there),
    // so asking again leaves it be; a target that is not equal to itself (NaN) is asked for every step.
    _pulledFrom = from;
    _leftTarget = ConfigurableJoint->targetRotation();
    _pulled = _leftTarget == _leftTarget;
}

void CopyLimb::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CopyLimb>("CopyLimb")
        .Field("TargetLimb", &CopyLimb::TargetLimb)
        .Field("ConfigurableJoint", &CopyLimb::ConfigurableJoint);
}

}  // namespace DEV::Scripts::Gameplay::Characters

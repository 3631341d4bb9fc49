// A limb whose joint was removed (a severed enemy part) simply stops being pulled.
#include "game/gameplay/player/CopyLimb.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace DEV::Scripts::Gameplay::Characters {

void CopyLimb::Start() {
    _startRotation = transform()->localRotation();
}

void CopyLimb::FixedUpdate() {
    if (!TargetLimb || !ConfigurableJoint) return;
    ConfigurableJoint->SetTargetRotation(Engine::Quaternion::Inverse(TargetLimb->localRotation()) *
                                         _startRotation);
}

void CopyLimb::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<CopyLimb>("CopyLimb")
        .Field("TargetLimb", &CopyLimb::TargetLimb)
        .Field("ConfigurableJoint", &CopyLimb::ConfigurableJoint);
}

}  // namespace DEV::Scripts::Gameplay::Characters

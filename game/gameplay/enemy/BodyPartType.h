// Which limb a body part is, so losing an arm can take the weapon it holds.
#pragma once

#include <cstdint>

namespace DEV::Scripts::Gameplay::Characters::Enemy {

/// The limb a body part stands for.
enum class BodyPartType : int32_t {
    Other = 0,
    ArmLeft = 1,
    ArmRight = 2,
};

}  // namespace DEV::Scripts::Gameplay::Characters::Enemy

// The fixed joint: welds this object's rigid body to the connected body (or the world) in their current pose.
#pragma once

#include "engine/physics/Joint.h"

namespace Engine {

/// Holds the relative pose of the two bodies fixed.
class FixedJoint : public Joint {};

}  // namespace Engine

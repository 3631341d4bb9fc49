// Marks the key pick-ups in a level: an empty component that other code looks for, with no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace DEV::Scripts::Save {

/// Tag component of chest-key objects.
class KeysData : public Engine::Component {};

}  // namespace DEV::Scripts::Save

// Input phase.
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace Engine {

void InputSystem::PollInput() {
    Input::BeginFrame();
}

}  // namespace Engine

// Steady spin, scaled by frame time so it turns at the same rate at any frame rate and stops with the game.
#include "game/util/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace DEV::Scripts::Utils {

void Rotate::Update() {
    transform()->Rotate(eulerAngles * speed * Engine::Time::deltaTime());
}

}  // namespace DEV::Scripts::Utils

// Game time drives the sway, so the kill-cam's slow motion slows the breathing too.
#include "game/gameplay/player/PoseSway.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Characters {

Engine::Quaternion PoseSway::PoseAt(float seconds) const {
    const float period = _period > 1e-4f ? _period : 1e-4f;
    const float s = std::sin(2 * Engine::Mathf::PI * (seconds / period + _phase));
    return _restRotation * Engine::Quaternion::Euler(_amplitude.x * s, _amplitude.y * s, _amplitude.z * s);
}

void PoseSway::Awake() {
    _restRotation = transform()->localRotation();
}

void PoseSway::Update() {
    transform()->SetLocalRotation(PoseAt(Engine::Time::time()));
}

void PoseSway::RegisterType(Engine::TypeRegistry& registry) {
    registry.Component<PoseSway>("PoseSway")
        .Field("_amplitude", &PoseSway::_amplitude)
        .Field("_period", &PoseSway::_period)
        .Field("_phase", &PoseSway::_phase);
}

}  // namespace DEV::Scripts::Gameplay::Characters

// Game time drives the sway, so the kill-cam's slow motion slows the breathing too.
#include "game/gameplay/player/PoseSway.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace DEV::Scripts::Gameplay::Characters {

namespace {
/// The last swing worked out: the bones of one skeleton share a period and phase, so each frame all but the
/// first find their sine here.
struct LastSwing {
    float seconds = 0, period = 0, phase = 0, s = 0;
    bool known = false;
};
thread_local LastSwing gLastSwing;

float Swing(float seconds, float period, float phase) {
    using Engine::BitwiseEqual;
    LastSwing& last = gLastSwing;
    if (last.known && BitwiseEqual(last.seconds, seconds) && BitwiseEqual(last.period, period) &&
        BitwiseEqual(last.phase, phase))
        return last.s;
    const float s = std::sin(2 * Engine::Mathf::PI * (seconds / period + phase));
    last = {seconds, period, phase, s, true};
    return s;
}

/// Quaternion::Euler's turn about one unit axis, term for term. A sway leaves most axes at a zero angle,
/// whose sine (a zero of the same sign) and cosine (one) are exact, so they are not asked of the maths
/// library.
Engine::Quaternion TurnAbout(float angleDeg, const Engine::Vector3& n) {
    const float half = angleDeg * Engine::Mathf::Deg2Rad * 0.5f;
    if (half == 0) return {n.x * half, n.y * half, n.z * half, 1.0f};
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

/// Quaternion::Euler(x, y, z), bit for bit: Z first, then X, then Y.
Engine::Quaternion Euler(float x, float y, float z) {
    using Engine::Vector3;
    return TurnAbout(y, Vector3::up()) * TurnAbout(x, Vector3::right()) * TurnAbout(z, Vector3::forward());
}
}  // namespace

Engine::Quaternion PoseSway::PoseAt(float seconds) const {
    const float period = _period > 1e-4f ? _period : 1e-4f;
    const float s = Swing(seconds, period, _phase);
    return _restRotation * Euler(_amplitude.x * s, _amplitude.y * s, _amplitude.z * s);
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

// A strike is judged at the blade's sweet spot, not at the grip: the blade turns toward where it is driven,
// so a thrust leads with the tip and a turn on the way in becomes a cut.
#include "app/AutoplaySteering.h"

namespace Jointblade {

using Engine::Vector2;
using Engine::Vector3;

namespace {
Vector2 Flat(const Vector3& v) {
    return {v.x, v.y};
}
}  // namespace

Vector2 AutoplaySteering::StickFor(const Vector3& worldDirection) {
    const Vector2 stick{-worldDirection.x, worldDirection.y};
    const float length = stick.magnitude();
    if (length < 1e-5f) return {};
    return length > 1 ? stick * (1 / length) : stick;
}

void AutoplaySteering::Reset() {
    _phase = Phase::WindUp;
    _inPhase = 0;
    _strikes = 0;
    _strikeLine = {};
}

void AutoplaySteering::Enter(Phase phase, const StrikeView& view) {
    _phase = phase;
    _inPhase = 0;
    if (phase != Phase::Strike) return;
    ++_strikes;
    const Vector2 sweet = Flat(view.grip + view.bladeFacing * _tuning.sweetSpot);
    _strikeLine = (Flat(view.target) - sweet).normalized();
    if (_strikeLine.magnitude() < 0.5f) _strikeLine = {0, -1};  // already on the head: cut downwards
}

StickCommand AutoplaySteering::Step(const StrikeView& view, float dt) {
    _inPhase += dt;
    const Vector2 sweet = Flat(view.grip + view.bladeFacing * _tuning.sweetSpot);
    const Vector2 toHead = Flat(view.target) - sweet;
    const float distance = toHead.magnitude();

    if (_phase == Phase::WindUp) {
        if (distance > _tuning.reachForWindUp || distance >= _tuning.windUpRoom ||
            _inPhase >= _tuning.windUpMax) {
            Enter(Phase::Strike, view);
        } else {
            const Vector2 away = distance > 1e-3f ? toHead * (-1 / distance) : Vector2{0, 1};
            return {true, StickFor(Vector3(away))};
        }
    }
    if (_phase == Phase::Strike) {
        const float ahead = Vector2::Dot(toHead, _strikeLine);
        if (ahead < -_tuning.passBeyond || _inPhase >= _tuning.strikeMax) {
            Enter(Phase::Settle, view);
        } else {
            // Pursue with the velocity, not the position: steer the weapon's velocity onto the line to the
            // head, so drift across it is taken out on the way in. Close in, hold the line and drive through.
            const Vector2 line = ahead > 0.4f && distance > 1e-3f ? toHead * (1 / distance) : _strikeLine;
            const Vector2 correction = line * _tuning.strikeSpeed - Flat(view.velocity);
            return {true, StickFor(Vector3(correction.magnitude() > 1e-3f ? correction : line))};
        }
    }
    if (_inPhase >= _tuning.settle) Enter(Phase::WindUp, view);
    return {};
}

}  // namespace Jointblade

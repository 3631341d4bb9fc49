// Distances are taken in the play plane, like everything the bot steers.
#include "app/AutoplayStuckWatch.h"

#include <algorithm>

namespace Jointblade {

using Engine::Vector2;
using Engine::Vector3;

bool AutoplayStuckWatch::Step(const Vector3& hip, const Vector3& target, float dt) {
    const float distance = Vector2::Distance({hip.x, hip.y}, {target.x, target.y});
    // The first call has no earlier target to compare with. Afterwards _target holds last frame's
    // position, so a foe that walks keeps its climb count and only a jump starts over.
    if (!_watching || Vector2::Distance({target.x, target.y}, {_target.x, _target.y}) > _tuning.retarget) {
        _watching = true;
        _best = distance;
        _sinceBest = 0;
        _climbLeft = 0;
        _climbsAtTarget = 0;
    }
    _target = target;
    if (_climbLeft > 0) {
        _climbLeft -= dt;
        return true;
    }
    // Small gains leave _best alone and so add up: from a best of 5.0 m, 4.8 keeps the patience
    // clock running and 4.6 restarts it.
    if (distance < _best - _tuning.progress || distance < _tuning.reach) {
        _best = std::min(_best, distance);
        _sinceBest = 0;
        return false;
    }
    _sinceBest += dt;
    if (_sinceBest < _tuning.patience) return false;
    ++_climbs;
    ++_climbsAtTarget;
    // Progress does not lower the count, so climbs at one foe last 1, 2, then 3 seconds by
    // default.
    _climbLeft = _tuning.climb * static_cast<float>(_climbsAtTarget);
    _sinceBest = 0;
    _best = distance;  // measured afresh from where the climb starts
    return true;
}

Vector3 AutoplayStuckWatch::ClimbToward(const Vector3& hip, const Vector3& target) const {
    const float lean = target.x < hip.x ? -0.3f : 0.3f;
    return Vector3{lean, 1, 0}.normalized();
}

void AutoplayStuckWatch::Reset() {
    *this = AutoplayStuckWatch(_tuning);
}

}  // namespace Jointblade

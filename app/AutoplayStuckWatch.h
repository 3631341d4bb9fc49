// The bot's sense of getting nowhere: the way to a foe blocked by something it cannot see (a wall, a high
// ledge), strike after strike ending no nearer. Then it climbs for a while, longer each time, and tries
// again.
#pragma once

#include "engine/core/Math.h"

namespace Jointblade {

/// Patience and climbing, in seconds of game time and metres.
struct StuckTuning {
    float progress = 0.3f;  ///< Getting this much nearer than ever before counts as progress.
    float patience = 4.0f;  ///< This long without progress is being stuck.
    float reach = 2.5f;     ///< Nearer than this the foe is in reach: a long fight is no blocked way.
    float climb = 1.0f;     ///< The first climb's length; each further one lasts this much longer.
    float retarget = 1.5f;  ///< A target jumping further than this in a frame is a new foe.
};

/// Watches the distance to the foe being struck and says when to break off and climb.
class AutoplayStuckWatch {
public:
    explicit AutoplayStuckWatch(const StuckTuning& tuning = {}) : _tuning(tuning) {}

    /// Feeds one frame of the strike at target from hip; true while the bot should climb instead.
    bool Step(const Engine::Vector3& hip, const Engine::Vector3& target, float dt);
    /// The direction of the climb: up, leaning toward the foe.
    Engine::Vector3 ClimbToward(const Engine::Vector3& hip, const Engine::Vector3& target) const;
    /// Forgets everything (a new level).
    void Reset();
    /// Climbs begun since the last reset.
    int climbs() const { return _climbs; }

private:
    StuckTuning _tuning;
    bool _watching = false;
    Engine::Vector3 _target;
    float _best = 0;       // the nearest the hip has come to this target
    float _sinceBest = 0;  // seconds since then
    float _climbLeft = 0;  // seconds of the running climb
    int _climbs = 0;
    int _climbsAtTarget = 0;
};

}  // namespace Jointblade

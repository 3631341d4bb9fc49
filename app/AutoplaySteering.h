// The bot's striking hand: from where the blade is and where the target's head is, what the thumb on the
// joystick does this frame. Wind up away from the head, drive the blade through it, let go, repeat.
#pragma once

#include "engine/core/Math.h"

namespace Jointblade {

/// What the bot sees of one strike, in world metres and metres per second.
struct StrikeView {
    Engine::Vector3 grip;         ///< The weapon's origin (the hand end of the blade).
    Engine::Vector3 bladeFacing;  ///< The weapon's forward axis: from the grip along the blade.
    Engine::Vector3 velocity;     ///< The weapon body's velocity.
    Engine::Vector3 target;       ///< The point to cut through (an enemy's head).
};

/// The thumb for one frame: held at a deflection, or lifted.
struct StickCommand {
    bool held = false;      ///< Whether the finger is on the joystick.
    Engine::Vector2 stick;  ///< Deflection -1..1 (right, up) while held.
};

/// Tuning of the strike cycle (seconds of game time and metres).
struct StrikeTuning {
    float sweetSpot = 0.45f;      ///< Distance from the grip along the blade that should meet the head.
    float windUpRoom = 1.0f;      ///< How far from the head the blade pulls back before a strike.
    float windUpMax = 0.45f;      ///< Longest wind-up.
    float reachForWindUp = 2.2f;  ///< Beyond this distance the bot strikes at once instead of winding up.
    float strikeSpeed = 10.0f;    ///< Speed the strike steers the weapon's velocity toward, m/s.
    float passBeyond = 0.7f;      ///< How far past the head the blade goes before the strike counts as done.
    float strikeMax = 1.0f;       ///< Longest strike (an approach from afar may need several).
    float settle = 0.1f;          ///< Finger off between strikes, so the body settles under gravity.
};

/// A strike cycle: wind-up, strike, settle.
class AutoplaySteering {
public:
    /// The cycle's phases.
    enum class Phase { WindUp, Strike, Settle };

    explicit AutoplaySteering(const StrikeTuning& tuning = {}) : _tuning(tuning) {}

    /// Advances the cycle by dt seconds of game time and returns the thumb's command.
    StickCommand Step(const StrikeView& view, float dt);
    /// Starts over with a wind-up (a new target or a new level).
    void Reset();
    /// The current phase.
    Phase phase() const { return _phase; }
    /// Strikes begun since the last reset.
    int strikes() const { return _strikes; }

    /// A world direction in the play plane as the joystick deflection that drives the weapon along it
    /// (joystick right drives world -X, up drives +Y, depth is never driven).
    static Engine::Vector2 StickFor(const Engine::Vector3& worldDirection);

private:
    void Enter(Phase phase, const StrikeView& view);

    StrikeTuning _tuning;
    Phase _phase = Phase::WindUp;
    float _inPhase = 0;
    int _strikes = 0;
    Engine::Vector2
        _strikeLine;  // the strike's first direction in the play plane: "past the head" is along it
};

}  // namespace Jointblade

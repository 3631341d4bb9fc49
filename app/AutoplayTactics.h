// The bot's judgement from one frame's view of the fight: what to strike, and when to break off instead to
// get clear of a blast, a shot or a saw. Pure: the same view always gives the same choice.
#pragma once

#include "app/AutoplayBattleView.h"
#include "engine/core/Math.h"

namespace Jointblade {

/// Distances and times the judgement works with (metres and seconds).
struct TacticsTuning {
    float shooterPreference = 4.0f;  ///< A shooter counts as this much nearer than it is: it hurts from afar.
    float blastMargin = 1.5f;        ///< Keep this much further from a countdown than its blast reaches.
    float shotWarning = 0.6f;        ///< A shot arriving within this time is worth a dodge.
    float shotMiss = 1.0f;           ///< A shot passing the hip closer than this is on target.
    float shotDeadOn = 0.3f;         ///< Closer than this it is dead on: dodge up rather than down.
    float strikeReach = 3.0f;        ///< With a foe this near the bot strikes on instead of dodging.
    float sawMargin = 0.7f;          ///< Keep the hip this far from a saw's rim.
    float sawTouch = 0.35f;          ///< Any part of the body this close to a saw's rim pulls away.
    float sawPassing = 0.9f;         ///< The way to a foe passing a saw closer than this goes over it.
    float sawClimb = 1.4f;           ///< How high over a saw's rim the hip passes it.
    float lavaClearance = 2.0f;      ///< Height over lava under which the fighter must not let itself drop.
    float lavaEscape = 1.2f;         ///< Height over lava under which it breaks off to climb out.
};

/// What the thumb does this frame.
struct Tactic {
    /// The kinds of choice.
    enum class Kind {
        Strike,  ///< Run the strike cycle at target.
        Evade,   ///< Hold the stick along away: something is about to hurt.
        Detour,  ///< Hold the stick along away: the way to the foe leads over a saw first.
        Wait,    ///< Nothing worth a strike: rest (or hover, when resting is unsafe).
    };
    Kind kind = Kind::Wait;
    Engine::Vector3 target;  ///< Strike: the point to cut through.
    Engine::Vector3 away;    ///< Evade, Detour, or hovering: the world direction to drive the body in.
    bool mayRest = true;     ///< Whether letting go is safe (false above lava: the body would drop in).
};

/// Chooses the frame's tactic from the view.
Tactic ChooseTactic(const BattleView& view, const TacticsTuning& tuning = {});

/// The enemy to strike (shooters first, then the nearest; none inside a running blast); -1 for none.
int ChooseFoe(const BattleView& view, const TacticsTuning& tuning = {});

}  // namespace Jointblade

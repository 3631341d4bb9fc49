// Dangers outrank kills: a blast, a saw or lava costs more health than a strike's delay costs time. A shot
// is dodged only on the way to a foe; in reach, killing is the better defence. Everything is judged in the
// play plane (X, Y); depth is never steered.
#include "app/AutoplayTactics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Jointblade {

using Engine::Vector2;
using Engine::Vector3;

namespace {

Vector2 Flat(const Vector3& v) {
    return {v.x, v.y};
}

Vector3 Lift(Vector2 v) {
    return {v.x, v.y, 0};
}

/// From `from` straight away from `centre`, straight up when they coincide.
Vector2 AwayFrom(Vector2 from, Vector2 centre) {
    const Vector2 d = from - centre;
    return d.magnitude() > 1e-3f ? d.normalized() : Vector2{0, 1};
}

bool Over(const AreaView& area, const Vector3& p, float margin) {
    return p.x > area.min.x - margin && p.x < area.max.x + margin && p.z > area.min.z - margin &&
           p.z < area.max.z + margin;
}

/// Running blasts the hip is too close to, summed as one push out (nearer blasts weigh more).
bool FleeBlasts(const BattleView& view, const TacticsTuning& tuning, Vector2& away) {
    Vector2 push;
    bool inReach = false;
    for (const BlastView& blast : view.blasts) {
        const float reach = blast.radius + tuning.blastMargin;
        const float distance = Vector2::Distance(Flat(view.hip), Flat(blast.centre));
        if (distance >= reach) continue;
        inReach = true;
        push += AwayFrom(Flat(view.hip), Flat(blast.centre)) * (1 + (reach - distance) / reach);
    }
    if (!inReach) return false;
    // Up as well: the fighter floats while it is steered, and the floor is never where a blast is weakest.
    away = (push.normalized() + Vector2{0, 0.5f}).normalized();
    return true;
}

/// The first shot on course for the hip and arriving soon: step across its line, to the side the hip is on.
bool DodgeShots(const BattleView& view, const TacticsTuning& tuning, Vector2& away) {
    for (const ShotView& shot : view.shots) {
        const Vector2 v = Flat(shot.velocity);
        const float speed2 = Vector2::Dot(v, v);
        if (speed2 < 1e-4f) continue;
        const Vector2 toHip = Flat(view.hip) - Flat(shot.position);
        const float t = Vector2::Dot(toHip, v) / speed2;  // time of closest approach
        if (t < 0 || t > tuning.shotWarning) continue;
        const Vector2 miss = toHip - v * t;  // from the shot's closest point to the hip
        if (miss.magnitude() >= tuning.shotMiss) continue;
        Vector2 across = Vector2{-v.y, v.x}.normalized();
        if (across.y < 0) across = -across;
        // Dead on target either side will do: up, where the floor is not in the way.
        const float side = Vector2::Dot(miss, across);
        away = side > -tuning.shotDeadOn ? across : -across;
        return true;
    }
    return false;
}

/// The hip too near a saw, or any segment (the blade included: it is part of the body) at its rim.
bool ClearSaws(const BattleView& view, const TacticsTuning& tuning, Vector2& away) {
    for (const SpotView& saw : view.saws) {
        const Vector2 centre = Flat(saw.centre);
        if (Vector2::Distance(Flat(view.hip), centre) < saw.radius + tuning.sawMargin) {
            away = AwayFrom(Flat(view.hip), centre);
            return true;
        }
        for (const Vector3& segment : view.body) {
            if (Vector2::Distance(Flat(segment), centre) >= saw.radius + tuning.sawTouch) continue;
            away = (AwayFrom(Flat(segment), centre) + Vector2{0, 0.5f}).normalized();
            return true;
        }
    }
    return false;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b, float& along) {
    const Vector2 ab = b - a;
    const float length2 = Vector2::Dot(ab, ab);
    along = length2 > 1e-6f ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * along);
}

/// A saw on the way from the hip to the foe, low enough that the hanging body would drag through it: the
/// way goes up over it first.
bool OverSaws(const BattleView& view, const Vector3& foe, const TacticsTuning& tuning, Vector2& way) {
    for (const SpotView& saw : view.saws) {
        const float over = saw.centre.y + saw.radius + tuning.sawClimb;
        if (view.hip.y >= over) continue;
        float along = 0;
        const float passing = DistanceToSegment(Flat(saw.centre), Flat(view.hip), Flat(foe), along);
        if (passing >= saw.radius + tuning.sawPassing || along <= 0 || along >= 1) continue;
        way = (Vector2{saw.centre.x, over + 0.3f} - Flat(view.hip)).normalized();
        return true;
    }
    return false;
}

/// Whether the hip hangs low over lava (its height above the surface), and which way is out: up, and
/// toward the nearer side.
bool OverLava(const BattleView& view, const TacticsTuning& tuning, Vector2& out, float& height) {
    for (const AreaView& lava : view.lava) {
        if (!Over(lava, view.hip, 0.3f) || view.hip.y > lava.max.y + tuning.lavaClearance) continue;
        const float left = view.hip.x - lava.min.x, right = lava.max.x - view.hip.x;
        out = Vector2{left < right ? -1.0f : 1.0f, 1.5f}.normalized();
        height = view.hip.y - lava.max.y;
        return true;
    }
    return false;
}

bool InsideBlast(const BattleView& view, const Vector3& p) {
    for (const BlastView& blast : view.blasts)
        if (Vector2::Distance(Flat(p), Flat(blast.centre)) < blast.radius) return true;
    return false;
}

}  // namespace

int ChooseFoe(const BattleView& view, const TacticsTuning& tuning) {
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(view.foes.size()); ++i) {
        const FoeView& foe = view.foes[i];
        if (foe.dying || InsideBlast(view, foe.aim)) continue;
        const float score = Vector2::Distance(Flat(foe.aim), Flat(view.hip)) -
                            (foe.shooter ? tuning.shooterPreference : 0.0f);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

Tactic ChooseTactic(const BattleView& view, const TacticsTuning& tuning) {
    Tactic tactic;
    Vector2 out;
    float height = 0;
    if (OverLava(view, tuning, out, height)) {
        tactic.mayRest = false;
        tactic.away = Lift(out);
        if (height < tuning.lavaEscape) {
            tactic.kind = Tactic::Kind::Evade;
            return tactic;
        }
    }
    const int foe = ChooseFoe(view, tuning);
    // Within striking reach the kill is the better defence: a dodge would throw away the strike under way.
    const bool inReach =
        foe >= 0 && Vector2::Distance(Flat(view.foes[foe].aim), Flat(view.hip)) < tuning.strikeReach;
    Vector2 away;
    if (FleeBlasts(view, tuning, away) || (!inReach && DodgeShots(view, tuning, away)) ||
        ClearSaws(view, tuning, away)) {
        tactic.kind = Tactic::Kind::Evade;
        tactic.away = Lift(away);
        return tactic;
    }
    if (foe < 0) return tactic;
    tactic.target = view.foes[foe].aim;
    if (OverSaws(view, tactic.target, tuning, away)) {
        tactic.kind = Tactic::Kind::Detour;
        tactic.away = Lift(away);
        return tactic;
    }
    tactic.kind = Tactic::Kind::Strike;
    return tactic;
}

}  // namespace Jointblade

// Transform shortcut tweens. Getters and setters capture the raw transform; the target check in the tween
// manager guarantees they never run after it is destroyed.
#include "engine/anim/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Random.h"

namespace Engine {

namespace {

// Builds tweens that read a transform when their first cycle begins and write it on each render.
// Plain moves, scales and shortest-way turns go through Bind, which pairs a getter with a setter
// and leaves the interpolation to Tweener. Angle-wise turns, jumps, punches and shakes use
// Tween::Progress instead, with a startup function that stores the base value and a render
// function that computes the result from it. A null transform gives an empty tween of the same
// duration, so chained settings and sequence timing still work.
template <typename T>
Tween* Bind(Transform* t, std::function<T()> get, std::function<void(const T&)> set, const T& to,
            float duration) {
    if (!t) return Tween::Progress(duration, {});
    return Tween::To<T>(std::move(get), std::move(set), to, duration)->SetTarget(t);
}

Tween* RotateTween(Transform* t, const Vector3& eulerDeg, float duration, RotateMode mode, bool local) {
    if (!t) return Tween::Progress(duration, {});
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quaternion& q) {
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    // Quaternion tweens use Slerp with progress clamped to 0..1, so an overshooting easing stops
    // at the end rotation.
    if (mode == RotateMode::Fast) return Bind<Quaternion>(t, get, set, Quaternion::Euler(eulerDeg), duration);
    // Angle-wise modes tween the Euler angles (or an added angle) so turns beyond half a circle survive.
    auto start = std::make_shared<Quaternion>();
    // The start values sit behind shared pointers because the render and startup functions are
    // separate closures: what startup writes must be seen by render.
    auto startEuler = std::make_shared<Vector3>();
    return Tween::Progress(
               duration,
               [=](float e) {
                   // FastBeyond360 blends the angles themselves: from 0 to 720 degrees, progress
                   // 0.25 shows 180 and the object makes two full turns.
                   switch (mode) {
                       case RotateMode::FastBeyond360:
                           set(Quaternion::Euler(TweenLerp(*startEuler, eulerDeg, e)));
                           break;
                       // With the added turn on the right, it acts in the object's own axes.
                       case RotateMode::LocalAxisAdd:
                           set(*start * Quaternion::Euler(eulerDeg * e));
                           break;
                       // With the added turn on the left, it acts in the outer axes: the world's,
                       // or the parent's when `local` is set.
                       default:
                           set(Quaternion::Euler(eulerDeg * e) * *start);
                           break;
                   }
               },
               [=] {
                   *start = get();
                   *startEuler = start->eulerAngles();
               })
        ->SetTarget(t);
}

// Offsets of a shake: one per vibration, each turned away from the last by up to `randomness` degrees.
std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
    // A vibrato of 10 over 0.5 s gives 5 offsets. At least two are made, however short the shake
    // or low the vibrato.
    const int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(n) + 1);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        // For 5 offsets the fade runs 1, 0.8, 0.6, 0.4, 0.2; the closing zero completes the slope.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        // Half a turn sends the next offset to the opposite side, and the random part spreads it:
        // with randomness 90 the turn lies between 90 and 270 degrees.
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        const Vector3 dir = Quaternion::AngleAxis(angle, Vector3::forward()) * Vector3::right();
        // Turning about the forward axis keeps `dir` flat in x and y, so z needs a random amount
        // of its own.
        const float depth = Random::Range(-1.0f, 1.0f);
        out.push_back({dir.x * strength.x * fade, dir.y * strength.y * fade, depth * strength.z * fade});
    }
    // Ends on the base value even when fadeOut is off.
    out.push_back(Vector3::zero());
    return out;
}

// Progress is spread evenly over the gaps between offsets. With 6 points, 0.5 maps to 2.5, halfway
// between points 2 and 3. At 1 the index is capped at 4 with a fraction of 1, which gives the last
// point without reading beyond it.
Vector3 SampleOffsets(const std::vector<Vector3>& offsets, float e) {
    // The subtraction of 2 below is unsigned and would wrap around for a shorter list.
    if (offsets.size() < 2) return Vector3::zero();
    const float x = Mathf::Clamp01(e) * static_cast<float>(offsets.size() - 1);
    const size_t i = std::min(offsets.size() - 2, static_cast<size_t>(x));
    return Vector3::LerpUnclamped(offsets[i], offsets[i + 1], x - static_cast<float>(i));
}

Tween* Shake(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
             bool fadeOut, bool scale) {
    if (!t) return Tween::Progress(duration, {});
    // Startup runs once per tween, so loops and restarts replay the same offsets around the same
    // base.
    auto base = std::make_shared<Vector3>();
    auto offsets = std::make_shared<std::vector<Vector3>>();
    return Tween::Progress(
               duration,
               [=](float e) {
                   // Adding to the stored base, not to the current value, keeps the shake from
                   // drifting.
                   const Vector3 v = *base + SampleOffsets(*offsets, e);
                   if (scale)
                       t->SetLocalScale(v);
                   else
                       t->SetLocalPosition(v);
               },
               [=] {
                   *base = scale ? t->localScale() : t->localPosition();
                   *offsets = ShakeOffsets(duration, strength, vibrato, randomness, fadeOut);
               })
        ->SetTarget(t)
        ->SetEase(Ease::Linear);
}

}  // namespace

Tween* DOMove(Transform* t, const Vector3& to, float duration) {
    return Bind<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}

Tween* DOMoveX(Transform* t, float to, float duration) {
    return Bind<float>(
        t, [t] { return t->position().x; },
        [t](const float& v) {
            // The position is read again on each update and just one axis is replaced, so tweens
            // on the other axes can run at the same time.
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        to, duration);
}

Tween* DOMoveY(Transform* t, float to, float duration) {
    return Bind<float>(
        t, [t] { return t->position().y; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        to, duration);
}

Tween* DOMoveZ(Transform* t, float to, float duration) {
    return Bind<float>(
        t, [t] { return t->position().z; },
        [t](const float& v) {
            Vector3 p = t->position();
            p.z = v;
            t->SetPosition(p);
        },
        to, duration);
}

Tween* DOLocalMove(Transform* t, const Vector3& to, float duration) {
    return Bind<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to,
        duration);
}

Tween* DOLocalMoveX(Transform* t, float to, float duration) {
    return Bind<float>(
        t, [t] { return t->localPosition().x; },
        [t](const float& v) {
            // Read afresh for the same reason as in DOMoveX, here in the parent's space.
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween* DOLocalMoveY(Transform* t, float to, float duration) {
    return Bind<float>(
        t, [t] { return t->localPosition().y; },
        [t](const float& v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        to, duration);
}

Tween* DOScale(Transform* t, const Vector3& to, float duration) {
    return Bind<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration);
}

// The axes start from their own values: from (1, 2, 1) to 3, progress 0.5 shows (2, 2.5, 2).
Tween* DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3{to, to, to}, duration);
}

Tween* DORotate(Transform* t, const Vector3& eulerDeg, float duration, RotateMode mode) {
    return RotateTween(t, eulerDeg, duration, mode, false);
}

Tween* DOLocalRotate(Transform* t, const Vector3& eulerDeg, float duration, RotateMode mode) {
    return RotateTween(t, eulerDeg, duration, mode, true);
}

Tween* DORotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    return Bind<Quaternion>(
        t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, to, duration);
}

Tween* DOJump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration) {
    if (!t) return Tween::Progress(duration, {});
    // Zero or negative counts become one hop.
    numJumps = std::max(1, numJumps);
    auto start = std::make_shared<Vector3>();
    return Tween::Progress(
               duration,
               [=](float e) {
                   // Each hop is a parabola over its share of the way; the last one lands on the end point.
                   const float along = Mathf::Clamp01(e) * static_cast<float>(numJumps);
                   // `f` is the progress within the current hop, and 4f(1-f) peaks at 1 in its
                   // middle. With two jumps, progress 0.25 gives f = 0.5 and the full jumpPower;
                   // progress 0.5 gives f = 0, back on the path.
                   const float f = along - std::floor(along);
                   const float hop = e >= 1.0f ? 0.0f : 4.0f * f * (1.0f - f);
                   t->SetPosition(Vector3::LerpUnclamped(*start, to, e) + Vector3::up() * (jumpPower * hop));
               },
               [=] { *start = t->position(); })
        ->SetTarget(t);
}

Tween* DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return Tween::Progress(duration, {});
    auto base = std::make_shared<Vector3>();
    const float e01 = Mathf::Clamp01(elasticity);
    return Tween::Progress(
               duration,
               [=](float e) {
                   // Vibrato counts half waves, so the sign flips from one to the next. With 10,
                   // progress 0.05 shows 0.95 of the punch and 0.15 shows -0.85 of it, before
                   // elasticity. The falling factor brings the scale back to its base at the end.
                   float osc = std::sin(Mathf::PI * static_cast<float>(std::max(1, vibrato)) * e);
                   // Elasticity weakens only the swings against the punch; at 0 the scale never
                   // crosses to the other side of its base.
                   if (osc < 0) osc *= e01;
                   t->SetLocalScale(*base + punch * (osc * (1.0f - Mathf::Clamp01(e))));
               },
               [=] { *base = t->localScale(); })
        ->SetTarget(t)
        ->SetEase(Ease::Linear);
}

Tween* DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, true);
}

// The base is a local position, so a moving parent still carries the shaking object along.
Tween* DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                       bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, false);
}

}  // namespace Engine

// Shortcut tweens of transforms: move, scale, rotate (shortest way or through angles), jump, punch and shake.
// Each sets the transform as its target, so it stops by itself when the object is destroyed.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Transform.h"

namespace Engine {

/// How a rotation tween turns.
enum class RotateMode {
    Fast = 0,           ///< The shortest way to the end rotation.
    FastBeyond360 = 1,  ///< Through the Euler angles as given, so full turns are kept.
    LocalAxisAdd = 2,   ///< Adds the angles about the object's own axes.
    WorldAxisAdd = 3,   ///< Adds the angles about the world axes.
};

/// Moves to a world position in metres over seconds.
Tween* DOMove(Transform* t, const Vector3& to, float duration);
/// Moves one world axis.
Tween* DOMoveX(Transform* t, float to, float duration);
Tween* DOMoveY(Transform* t, float to, float duration);
Tween* DOMoveZ(Transform* t, float to, float duration);
/// Moves to a local position.
Tween* DOLocalMove(Transform* t, const Vector3& to, float duration);
/// Moves one local axis.
Tween* DOLocalMoveX(Transform* t, float to, float duration);
Tween* DOLocalMoveY(Transform* t, float to, float duration);
/// Scales to a local scale.
Tween* DOScale(Transform* t, const Vector3& to, float duration);
/// Scales uniformly.
Tween* DOScale(Transform* t, float to, float duration);
/// Turns to world Euler angles in degrees.
Tween* DORotate(Transform* t, const Vector3& eulerDeg, float duration, RotateMode mode = RotateMode::Fast);
/// Turns to local Euler angles in degrees.
Tween* DOLocalRotate(Transform* t, const Vector3& eulerDeg, float duration,
                     RotateMode mode = RotateMode::Fast);
/// Turns to a world rotation the shortest way.
Tween* DORotateQuaternion(Transform* t, const Quaternion& to, float duration);
/// Jumps to a world position: moves there with the easing while hopping numJumps times jumpPower metres high.
Tween* DOJump(Transform* t, const Vector3& to, float jumpPower, int numJumps, float duration);
/// Kicks the scale by punch and springs back, vibrato times, with elasticity 0..1.
Tween* DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
/// Shakes the scale about its current value by up to strength, vibrato shakes per second, randomness in
/// degrees.
Tween* DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
/// Shakes the local position about its current value.
Tween* DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);

}  // namespace Engine

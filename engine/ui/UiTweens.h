// Tween shortcuts for interface elements: fades, colours, fills, anchored positions, sizes and slider values.
// Each targets the element, so it stops by itself when the element is destroyed.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Fades a group's alpha.
Tween* DOFade(CanvasGroup* group, float to, float duration);
/// Fades a graphic's colour alpha.
Tween* DOFade(Graphic* graphic, float to, float duration);
/// Tweens a graphic's colour.
Tween* DOColor(Graphic* graphic, const Color& to, float duration);
/// Tweens an image's fill amount (0..1).
Tween* DOFillAmount(Image* image, float to, float duration);
/// Moves a rectangle's anchored position (canvas units).
Tween* DOAnchorPos(RectTransform* rect, Vector2 to, float duration);
/// Moves only the anchored x or y.
Tween* DOAnchorPosX(RectTransform* rect, float to, float duration);
Tween* DOAnchorPosY(RectTransform* rect, float to, float duration);
/// Tweens a rectangle's size delta.
Tween* DOSizeDelta(RectTransform* rect, Vector2 to, float duration);
/// Tweens a slider's value.
Tween* DOValue(Slider* slider, float to, float duration);

}  // namespace Engine

// Per-resolution offsets. Every matching tuple adds its offset, so overlapping entries add up.
#include "game/ui/framework/AdaptivePosY.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace DEV::Scripts::UI {

// Shifts a rectangle vertically by the offsets authored for the current screen size. This happens
// once, in Awake, so a later change of resolution moves nothing.
void AdaptivePosY::Awake() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    Engine::RectTransform* rt = _rectTransform.Get();
    if (!rt) return;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    for (const ResolutionPosYTuple& t : _resolutionPosYTuples) {
        // Both sides must lie within one pixel: on a 1080 wide screen an authored width of 1080.5
        // matches and 1081 does not.
        if (std::fabs(t.Width() - w) < 1.0f && std::fabs(t.Height() - h) < 1.0f) {
            Engine::Vector3 p = rt->localPosition();
            p.y += t.PosY();
            rt->SetLocalPosition(p);
        }
    }
}

}  // namespace DEV::Scripts::UI

// Joystick value computation, in screen pixels so it holds for any canvas scale.
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Turns a drag on the background rectangle into a two-axis value and moves the handle to match.
// Press and drag both run OnDrag, which measures the pointer from the background's centre in
// radii, locks unused axes, lets HandleInput trim the result, then places the handle. Release and
// Hide clear the same input. Snapping is applied only when Horizontal or Vertical is read, so the
// handle follows the unsnapped stick.
RectTransform* Joystick::Background() const {
    return background.Get();
}
void Joystick::SetBackground(RectTransform* r) {
    background = r;
}
RectTransform* Joystick::Handle() const {
    return handle.Get();
}
void Joystick::SetHandle(RectTransform* r) {
    handle = r;
}

float Joystick::Horizontal() const {
    return _snapX ? SnapFloat(input.x, AxisOptions::Horizontal) : input.x;
}
float Joystick::Vertical() const {
    return _snapY ? SnapFloat(input.y, AxisOptions::Vertical) : input.y;
}

// Moving the pivot alone would displace the background, so the position shifts by the same
// distance: a 200 wide background with pivot x 0 moves its anchored position by (0.5 - 0) * 200 =
// 100.
void Joystick::Start() {
    if (RectTransform* bg = background.Get()) {
        const Vector2 centre{0.5f, 0.5f};
        // Keep the background where it was while moving its pivot to the centre.
        const Rect r = bg->rect();
        const Vector2 shift{(centre.x - bg->pivot().x) * r.width, (centre.y - bg->pivot().y) * r.height};
        bg->SetPivot(centre);
        bg->SetAnchoredPosition(bg->anchoredPosition() + shift);
    }
    if (RectTransform* h = handle.Get()) {
        h->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        h->SetPivot({0.5f, 0.5f});
        h->SetAnchoredPosition({});
    }
}

void Joystick::OnPointerDown(PointerEventData& e) {
    OnDrag(e);
}

// Both counters must match for the cached pointer to be used; a null result is cached too, until
// either counter changes.
Canvas* Joystick::CanvasAbove() const {
    if (_canvasHierarchy != Transform::hierarchyVersion() ||
        _canvasContents != CanvasTree::contentsVersion()) {
        _canvas = FindCanvasAbove(transform());
        _canvasHierarchy = Transform::hierarchyVersion();
        _canvasContents = CanvasTree::contentsVersion();
    }
    return _canvas;
}

void Joystick::OnDrag(PointerEventData& e) {
    RectTransform* bg = background.Get();
    Canvas* canvas = CanvasAbove();
    if (!bg || !canvas) return;
    Vector3 corners[4];
    bg->GetWorldCorners(corners);
    const Vector2 lo = canvas->WorldToScreenPoint(corners[0]), hi = canvas->WorldToScreenPoint(corners[2]);
    const Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 radius{std::fabs(hi.x - lo.x) * 0.5f, std::fabs(hi.y - lo.y) * 0.5f};
    // A background with no extent on screen would cause a division by zero below, so the previous
    // input stays.
    if (radius.x <= 0 || radius.y <= 0) return;
    input = {(e.position.x - centre.x) / radius.x, (e.position.y - centre.y) / radius.y};
    // The locked axis is cleared before HandleInput, so sideways movement cannot lift the
    // magnitude over the dead zone or shrink the free axis.
    if (_axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (_axisOptions == AxisOptions::Vertical) input.x = 0;
    HandleInput(input.magnitude(), input.normalized());
    if (RectTransform* h = handle.Get()) {
        const Rect r = bg->rect();
        h->SetAnchoredPosition(
            {input.x * r.width * 0.5f * _handleRange, input.y * r.height * 0.5f * _handleRange});
    }
}

// Past the unit circle only the direction is kept: a pointer 150 pixels right of a 100 pixel
// radius gives 1.5, stored as 1. A magnitude equal to the dead zone still counts as zero.
void Joystick::HandleInput(float magnitude, Vector2 normalised) {
    if (magnitude > _deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {};
    }
}

void Joystick::OnPointerUp(PointerEventData&) {
    input = {};
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({});
}

void Joystick::Hide() {
    input = {};
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition({});
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    if (_axisOptions == AxisOptions::Both) {
        // Snap by the direction of the whole value: close to the other axis, this one reads zero.
        const float angle = std::fabs(std::atan2(input.y, input.x) * Mathf::Rad2Deg);  // 0..180 from +x
        // Each axis reads zero within 22.5 degrees of the other one. Input (0.3, 0.9) lies at
        // about 71.6 degrees, so horizontal gives 0 and vertical 1; at 45 degrees both give 1.
        const float fromAxis =
            snapAxis == AxisOptions::Horizontal ? std::min(angle, 180.0f - angle) : std::fabs(90.0f - angle);
        if (fromAxis > 67.5f) return 0;
    }
    return value > 0 ? 1.0f : -1.0f;
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    auto* own = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = CanvasAbove();
    RectTransform* bg = background.Get();
    Vector2 local;
    if (!own || !canvas || !canvas->ScreenPointToLocalPoint(own, screenPosition, local)) return {};
    if (!bg) return local;
    // The anchored position is measured from the background's anchor reference point in this rectangle.
    const Rect r = own->rect();
    const Vector2 amin = bg->anchorMin(), amax = bg->anchorMax(), p = bg->pivot();
    // Between split anchors the reference point is interpolated by the pivot. With r.x -200, width
    // 400 and both anchors at 0, it is -200, so a local x of -150 becomes 50.
    const Vector2 ref{r.x + (amin.x + (amax.x - amin.x) * p.x) * r.width,
                      r.y + (amin.y + (amax.y - amin.y) * p.y) * r.height};
    return local - ref;
}

}  // namespace Engine

// Scroll view dragging, edge handling and gliding.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Resistance beyond an edge: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    // Dividing by a zero view size is avoided here; with no pull added back, the content then
    // rests on its edge.
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Grows with the overshoot but stays below viewSize. With a view of 200, an overshoot of 100
    // gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}
}  // namespace

RectTransform* ScrollRect::content() const {
    return _content.Get();
}

// Null only when no viewport is set and the object's own transform is a plain one.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

// Measures content and view in the viewport's local space. On false, b is not filled in and must
// not be read.
bool ScrollRect::GetBounds(Bounds& b) const {
    RectTransform* c = content();
    RectTransform* v = viewport();
    if (!c || !v) return false;
    const Rect vr = v->rect();
    b.viewMin = {vr.xMin(), vr.yMin()};
    b.viewMax = {vr.xMax(), vr.yMax()};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    b.contentMin = {1e30f, 1e30f};
    b.contentMax = {-1e30f, -1e30f};
    // All four corners are taken, so a rotated or scaled content yields its enclosing upright box.
    for (const Vector3& w : corners) {
        const Vector2 p = v->WorldToLocalPoint(w);
        b.contentMin = {std::min(b.contentMin.x, p.x), std::min(b.contentMin.y, p.y)};
        b.contentMax = {std::max(b.contentMax.x, p.x), std::max(b.contentMax.y, p.y)};
    }
    return true;
}

// delta is a move not yet made: the bounds describe the content where it is now, and delta shifts
// them to test the new place. Zero on both axes means nothing to correct.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Bounds b;
    if (movementType == ScrollMovementType::Unrestricted || !GetBounds(b)) return {};
    Vector2 offset;
    const Vector2 pivot = content()->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float d = axis == 0 ? delta.x : delta.y;
        const float cmin = (axis == 0 ? b.contentMin.x : b.contentMin.y) + d;
        const float cmax = (axis == 0 ? b.contentMax.x : b.contentMax.y) + d;
        const float vmin = axis == 0 ? b.viewMin.x : b.viewMin.y;
        const float vmax = axis == 0 ? b.viewMax.x : b.viewMax.y;
        // Positive when the content is smaller than the view. The spare room is then split by the
        // content's pivot: view 0..100, content 40 wide and pivot 0.5 leave 60, so the low edge
        // belongs at 30.
        const float extra = (vmax - vmin) - (cmax - cmin);
        float o = 0;
        if (extra > 0)
            o = vmin + extra * (axis == 0 ? pivot.x : pivot.y) - cmin;  // smaller than the view
        else if (cmin > vmin)
            o = vmin - cmin;
        else if (cmax < vmax)
            o = vmax - cmax;
        (axis == 0 ? offset.x : offset.y) = o;
    }
    return offset;
}

bool ScrollRect::LocalPoint(Vector2 screen, Vector2& local) const {
    Canvas* canvas = FindCanvasAbove(transform());
    return canvas && canvas->ScreenPointToLocalPoint(viewport(), screen, local);
}

// Drags, glides and normalised setters all move the content through here, so a locked axis keeps
// its place whatever the caller asks. An unchanged position returns early and tells no listener.
void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p == now) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

// A press halts a running glide, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    // On either early return _dragging stays as it was, so OnDrag does not act on a start point
    // that was never taken.
    if (!isActiveAndEnabled() || !content()) return;
    if (!LocalPoint(e.pressPosition, _pointerStart)) return;  // from the press, so the content keeps up
    _contentStart = content()->anchoredPosition();
    _prevPosition = _contentStart;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content()) return;
    Vector2 local;
    if (!LocalPoint(e.position, local)) return;
    // Worked out from the start of the drag rather than added up event by event, so edge
    // corrections do not pile up.
    Vector2 pos = _contentStart + (local - _pointerStart);
    const Vector2 offset = CalculateOffset(pos - content()->anchoredPosition());
    // Puts the content exactly on its edge, which is final for Clamped. Elastic then gives back
    // part of the overshoot: an offset of -100 in a view of 200 leaves it about 43 past the edge.
    pos += offset;
    if (movementType == ScrollMovementType::Elastic) {
        const Rect v = viewport()->rect();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(pos);
}

// The velocity gathered while dragging is left in place for LateUpdate to glide with.
void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 pos = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (movementType == ScrollMovementType::Elastic && o != 0) {
                // The cap at 1 keeps a long frame from overshooting the edge, and the floor keeps
                // an elasticity of 0 from dividing by zero. With dt 0.02 and elasticity 0.1, a
                // fifth of the distance is covered.
                const float k = std::min(1.0f, dt / std::max(elasticity, 0.001f));
                p += o * k;  // spring back toward the edge
                v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: two steps of half the
                // time multiply to the same factor. Speeds under 1 unit per second are cut to 0,
                // or the glide would fade without ending.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Applied before the move, so a clamped glide is never shown past its edge.
        if (movementType == ScrollMovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    if (_dragging && inertia) {
        const Vector2 now = c->anchoredPosition();
        const Vector2 v = (now - _prevPosition) / dt;
        // Smoothed over several frames, so one jerky frame does not set the glide. Holding still
        // before release lets the speed fade towards zero.
        _velocity = Vector2::Lerp(_velocity, v, std::min(1.0f, dt * 10));
    }
    _prevPosition = c->anchoredPosition();
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds b;
    if (!GetBounds(b)) return {};
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float cmin = axis == 0 ? b.contentMin.x : b.contentMin.y,
                    cmax = axis == 0 ? b.contentMax.x : b.contentMax.y;
        const float vmin = axis == 0 ? b.viewMin.x : b.viewMin.y,
                    vmax = axis == 0 ? b.viewMax.x : b.viewMax.y;
        // How far the content can travel. Content 300 long in a view of 100 has a range of 200;
        // its low edge 50 below the view's gives 0.25. Content that fits reports 0, and content
        // past an edge reports a value outside 0..1.
        const float range = (cmax - cmin) - (vmax - vmin);
        (axis == 0 ? out.x : out.y) = range > 0 ? (vmin - cmin) / range : 0.0f;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Bounds b;
    RectTransform* c = content();
    if (!GetBounds(b) || !c) return;
    Vector2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float cmin = axis == 0 ? b.contentMin.x : b.contentMin.y,
                    cmax = axis == 0 ? b.contentMax.x : b.contentMax.y;
        const float vmin = axis == 0 ? b.viewMin.x : b.viewMin.y,
                    vmax = axis == 0 ? b.viewMax.x : b.viewMax.y;
        const float range = (cmax - cmin) - (vmax - vmin);
        // Content that fits has nowhere to scroll, so this axis keeps its position.
        if (range <= 0) continue;
        const float want = vmin - (axis == 0 ? p.x : p.y) * range;  // where the content's low edge should be
        (axis == 0 ? pos.x : pos.y) += want - cmin;
    }
    SetContentPosition(pos);
}

}  // namespace Engine

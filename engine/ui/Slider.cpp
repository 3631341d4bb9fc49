// Slider value, visuals and pointer handling.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Slider::fillRect() const {
    return _fillRect.Get();
}
void Slider::SetFillRect(RectTransform* r) {
    _fillRect = r;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const {
    return _handleRect.Get();
}
void Slider::SetHandleRect(RectTransform* r) {
    _handleRect = r;
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    _direction = d;
    UpdateVisuals();
}

// Setting the range again passes the current value through Set: a value of 0.2 under a new minimum
// of 0.5 becomes 0.5 and listeners hear it. Even an unchanged value needs its visuals redone,
// since its fraction of the range differs.
void Slider::SetMinValue(float v) {
    _minValue = v;
    Set(_value, true);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse order, and std::clamp requires low before high.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    v = std::clamp(v, lo, hi);
    return _wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to work out, so the visuals show the start.
    if (_maxValue == _minValue) return 0;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

// The fraction is limited before it is mapped. For a range of 10 to 20, 0.25 gives 12.5, which
// whole numbers round to 13.
void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(_minValue, _maxValue, Mathf::Clamp01(t)));
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    const bool changed = next != _value;
    _value = next;
    // Visuals come before the listeners, so a callback sees fill and handle already at the new
    // value. They are refreshed even when the value is the same, because direction, range or
    // rectangles may have changed.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float t = normalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        // Starts as the full parent rectangle; only the edge that follows the value is moved. At t
        // = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
        Vector2 lo{0, 0}, hi{1, 1};
        if (image && image->type() == ImageType::Filled) {
            image->SetFillAmount(t);  // a filled image shows the value itself and keeps its rectangle
        } else if (reversed) {
            (axis == 0 ? lo.x : lo.y) = 1 - t;
        } else {
            (axis == 0 ? hi.x : hi.y) = t;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at this point along the axis, so the handle's length there comes from
        // its size delta alone.
        const float at = reversed ? 1 - t : t;
        (axis == 0 ? lo.x : lo.y) = at;
        (axis == 0 ? hi.x : hi.y) = at;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // Fill and handle are anchored as fractions of their parent, so the pointer is measured in
    // that same parent. The handle's parent comes first, the fill's is the fallback, and with
    // neither the drag does nothing.
    if (RectTransform* h = _handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = _fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    Canvas* canvas = FindCanvasAbove(transform());
    Vector2 local;
    if (!area || !canvas || !canvas->ScreenPointToLocalPoint(area, e.position, local)) return;
    const Rect r = area->rect();
    const bool horizontal =
        _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
    const bool reversed =
        _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
    // r.x is the left edge relative to the pivot: with r.x = -100 and width 200, a local x of 50
    // gives 0.75, or 0.25 after reversal. An area without extent gives 0 before reversal.
    float t = horizontal ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The value jumps to the pressed point at once, before any drag.
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value within the current settings and redraws it without telling listeners, as
    // enabling is not a user's change.
    Set(_value, false);
}

}  // namespace Engine

// Sliders: a value between a minimum and a maximum shown by a fill and a handle, set by pressing or dragging.
#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class RectTransform;

/// Which way a slider's value grows.
enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

/// A value control. The fill stretches from the start to the value; the handle sits at the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    /// Runs with the new value whenever the value changes.
    ValueEvent<float> onValueChanged;

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* r);
    SliderDirection direction() const { return _direction; }
    void SetDirection(SliderDirection d);
    float minValue() const { return _minValue; }
    void SetMinValue(float v);
    float maxValue() const { return _maxValue; }
    void SetMaxValue(float v);
    /// Whether the value snaps to whole numbers.
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    /// The value, within min and max.
    float value() const { return _value; }
    void SetValue(float v) { Set(v, true); }
    /// Sets the value without telling the listeners.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    Handle<RectTransform> _fillRect, _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0, _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
};

}  // namespace Engine

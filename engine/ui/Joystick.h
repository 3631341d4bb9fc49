// The on-screen joystick control: a background circle and a handle; dragging gives two axes in -1..1.
// Game joysticks (floating, fixed, dynamic) derive from it and override its virtual steps.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Canvas;
class RectTransform;

/// Which axes a joystick reports.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

/// A virtual stick. The value is the pointer's offset from the background's centre over its radius.
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// Horizontal value -1..1 (0 when released or inside the dead zone).
    float Horizontal() const;
    /// Vertical value -1..1.
    float Vertical() const;
    /// Both values.
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the handle may travel, in background radii.
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float v) { _handleRange = v < 0 ? 0 : v; }
    /// Magnitude below which the value is zero, 0..1.
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float v) { _deadZone = Mathf::Clamp01(v); }
    AxisOptions axisOptions() const { return _axisOptions; }
    void SetAxisOptions(AxisOptions o) { _axisOptions = o; }
    /// Whether each axis snaps to -1, 0 or 1.
    bool SnapX() const { return _snapX; }
    void SetSnapX(bool v) { _snapX = v; }
    bool SnapY() const { return _snapY; }
    void SetSnapY(bool v) { _snapY = v; }

    /// The background circle and the handle inside it.
    RectTransform* Background() const;
    void SetBackground(RectTransform* r);
    RectTransform* Handle() const;
    void SetHandle(RectTransform* r);

    /// Centres the background pivot and the handle.
    void Start() override;
    /// Starts steering at once from the press point.
    void OnPointerDown(PointerEventData& e) override;
    /// Steers toward the pointer.
    void OnDrag(PointerEventData& e) override;
    /// Releases: values back to zero, handle centred.
    void OnPointerUp(PointerEventData& e) override;
    /// Puts the handle back and clears the value (derived joysticks also hide their background).
    virtual void Hide();

protected:
    /// Applies the dead zone and the unit limit to the raw value.
    virtual void HandleInput(float magnitude, Vector2 normalised);
    /// A screen point as an anchored position of the background inside the joystick's own rectangle.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;

    Engine::Handle<RectTransform> background;
    Engine::Handle<RectTransform> handle;
    /// The raw value before snapping.
    Vector2 input;

private:
    float SnapFloat(float value, AxisOptions snapAxis) const;
    /// The canvas above, looked up again only when the hierarchy or the set of canvases changed: a drag
    /// asks for it on every move.
    Canvas* CanvasAbove() const;

    mutable Canvas* _canvas = nullptr;
    mutable uint64_t _canvasHierarchy = 0, _canvasContents = 0;

    float _handleRange = 1;
    float _deadZone = 0;
    AxisOptions _axisOptions = AxisOptions::Both;
    bool _snapX = false, _snapY = false;
};

}  // namespace Engine

// Scroll views: content dragged inside a viewport, with inertia and elastic or clamped edges.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class RectTransform;

/// What happens at the content's edges.
enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

/// Moves its content by dragging. Runs on real time, like the rest of the interface.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    /// Seconds-ish stiffness of the spring back from beyond an edge (smaller is snappier).
    float elasticity = 0.1f;
    /// Whether the content keeps moving after release.
    bool inertia = true;
    /// Fraction of the speed left after one second of gliding.
    float decelerationRate = 0.135f;
    /// Runs with the normalised position whenever the content moves.
    ValueEvent<Vector2> onValueChanged;

    RectTransform* content() const;
    void SetContent(RectTransform* r) { _content = r; }
    /// The visible window (its own rectangle when not set).
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { _viewport = r; }
    /// Content speed in canvas units per second.
    Vector2 velocity() const { return _velocity; }
    void SetVelocity(Vector2 v) { _velocity = v; }
    /// Scroll position 0..1 per axis (0 = left/bottom).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    /// Whether a drag is in progress.
    bool dragging() const { return _dragging; }
    /// Stops any glide.
    void StopMovement() { _velocity = {}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 contentMin, contentMax, viewMin, viewMax;
    };
    bool GetBounds(Bounds& b) const;
    /// How far the content must move to be back inside its limits.
    Vector2 CalculateOffset(Vector2 delta) const;
    bool LocalPoint(Vector2 screen, Vector2& local) const;
    void SetContentPosition(Vector2 p);

    Handle<RectTransform> _content, _viewport;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart, _contentStart, _prevPosition;
};

}  // namespace Engine

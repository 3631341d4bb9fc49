// Rectangles for interface elements: anchors in the parent's rectangle, a pivot, an anchored position and a
// size delta. The anchored position is kept as the truth, so a parent that changes size moves its children.
#pragma once

#include "engine/core/Transform.h"

namespace Engine {

class Canvas;

/// The two axes of a rectangle.
enum class RectAxis { Horizontal = 0, Vertical = 1 };

/// A transform that places a rectangle inside its parent's rectangle (canvas units).
class RectTransform : public Transform {
public:
    /// Lower-left anchor as a fraction of the parent's rectangle.
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    /// Upper-right anchor as a fraction of the parent's rectangle.
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    /// Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    /// The point of the rectangle that sits at the anchored position, as a fraction of its size.
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    /// Pivot position relative to the anchor reference point, in canvas units.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v);
    /// Size beyond the span of the anchors, in canvas units (the plain size when both anchors coincide).
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    /// The rectangle in local space (the pivot at the origin). Kept between calls: it is asked for every
    /// element several times a frame and climbs every rectangle above, yet sizes rarely change.
    Rect rect() const;
    /// The parent's rectangle size (zero without a rectangle parent).
    Vector2 parentSize() const;
    /// World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    /// lossyScale, kept while the transform's version holds: a pointer event asks it of every element it
    /// tests, and it multiplies every scale above.
    Vector3 keptLossyScale() const;
    /// Converts a world point in the rectangle's plane to a local point (z dropped).
    Vector2 WorldToLocalPoint(const Vector3& world) const;
    /// Whether a local point lies inside the rectangle.
    bool ContainsLocalPoint(Vector2 local) const { return rect().Contains(local); }

    /// Re-places this rectangle and its whole subtree from their anchored positions (after size changes).
    void RefreshLayout();
    /// Moves on whenever any rectangle's anchors, pivot or size change (the rectangles below it follow).
    static uint64_t shapesVersion();
    /// The nearest canvas at or above, kept while the hierarchy and the set of canvases hold: every change
    /// of this rectangle tells it.
    Canvas* keptCanvas() const;

protected:
    void OnTransformChanged() override;

private:
    Vector2 ReferencePoint() const;
    void Sync();
    void RefreshChildren();
    /// Stores a changed anchor, pivot or size and forgets every kept rectangle (children follow parents).
    void SetShape(Vector2& field, Vector2 value);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _synced;  // the local x/y last written from the anchored position
    const Transform* _syncedParent = nullptr;
    bool _adopted = false;  // whether the pose it replaced has been taken over
    bool _syncing = false;
    bool _flat = false;  // the scale as last seen squashes it (its pose changes all pass through here)
    // The rectangle as last worked out, valid while no shape and no hierarchy changed anywhere.
    mutable Rect _rect;
    mutable uint64_t _rectShapes = 0, _rectHierarchy = 0;
    // The inverse of the world matrix as last worked out, with the matrix it came from.
    mutable Matrix4x4 _inverseOf, _inverse;
    mutable bool _inverseKept = false;
    // The lossy scale as last worked out, at the version it came from.
    mutable Vector3 _lossyScale;
    mutable uint64_t _lossyVersion = 0;
    mutable Canvas* _canvas = nullptr;
    mutable uint64_t _canvasHierarchy = 0, _canvasCanvases = 0;
};

}  // namespace Engine

namespace Engine {

/// A component's transform as a RectTransform, cast again only after a hierarchy change (the only way an
/// object's transform is replaced): hit tests and frames ask it of every canvas and element.
class KeptRectTransform {
public:
    /// The owner's transform as a RectTransform, or null when it is a plain transform.
    RectTransform* Of(const Component& owner) const;

private:
    mutable RectTransform* _rect = nullptr;
    mutable uint64_t _hierarchy = 0;
};

/// Creates an interface object: a game object with a RectTransform, under an optional parent.
GameObject* CreateUiObject(const std::string& name, Transform* parent = nullptr);

}  // namespace Engine

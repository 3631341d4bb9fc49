// Canvases: the roots of interface trees. A screen canvas covers the window and scales a reference
// resolution to it; a world-space canvas sits in the scene and is projected to the screen to draw.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasOutput.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;

/// Where a canvas draws.
enum class RenderMode {
    ScreenSpaceOverlay = 0,  ///< Over the whole window, in pixels scaled from the reference resolution.
    WorldSpace = 2,          ///< In the scene; corners are projected to the screen.
};

/// How a screen canvas turns canvas units into pixels.
enum class CanvasScaleMode {
    ConstantPixelSize = 0,    ///< A fixed factor (constantScaleFactor).
    ScaleWithScreenSize = 1,  ///< Fits the reference resolution to the window.
};

/// Which ratio of window to reference size a scaling canvas follows.
enum class ScreenMatchMode {
    MatchWidthOrHeight = 0,  ///< Blends width and height ratios by matchWidthOrHeight (0 width, 1 height).
    Expand = 1,              ///< The smaller ratio: the whole reference area stays visible (the default).
    Shrink = 2,              ///< The larger ratio: the reference area fills the window, cropping the rest.
};

/// How a canvas's world points reach the screen, looked up once and then applied to many points (every
/// vertex of a frame's draw list goes through one).
struct CanvasProjection {
    const std::function<Vector3(const Vector3&)>* custom = nullptr;  ///< The root's own function, if set.
    const Camera* camera = nullptr;  ///< The main camera, for a world-space root without a function.
    bool worldSpace = false;         ///< The root draws in the scene.
    Matrix4x4 view, projection;      ///< The camera's, taken once: rebuilding them per point was the cost.
    Rect pixels;                     ///< The camera's rectangle on the screen.
    /// A world point in screen pixels.
    Vector2 operator()(const Vector3& world) const;
};

/// The root of an interface tree. Its object carries a RectTransform (added in Awake when missing).
class Canvas : public Behaviour {
    // The root is asked for every canvas several times a frame and walks up the components of every
    // ancestor, yet it changes only when some hierarchy or the set of canvases does. It comes first, by the
    // fields every frame reads of every canvas.
    mutable const Canvas* _root = nullptr;
    mutable uint64_t _rootHierarchy = 0, _rootCanvases = 0;
    uint64_t _changes = 1;
    KeptRectTransform _rect;

public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// Drawing order among sorted canvases (higher draws later, on top, and is hit first).
    int sortingOrder = 0;
    /// For a nested canvas: sort on its own by sortingOrder instead of drawing inside its parent.
    bool overrideSorting = false;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// Canvas units the layout is authored for.
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// 0 follows the width ratio, 1 the height ratio (MatchWidthOrHeight only).
    float matchWidthOrHeight = 0;
    /// Pixels per canvas unit with ConstantPixelSize.
    float constantScaleFactor = 1;
    /// World point to screen pixels (bottom-left origin) for world-space canvases; null uses the main camera,
    /// and without one they are not drawn.
    std::function<Vector3(const Vector3&)> worldToScreen;

    /// Pixels per canvas unit (1 for world-space canvases).
    float scaleFactor() const;
    /// The canvas's rectangle.
    RectTransform* rectTransform() const;
    /// Whether no canvas sits above this one.
    bool isRootCanvas() const { return rootCanvas() == this; }
    /// The canvas at the top of this one's tree (itself when no canvas sits above it).
    const Canvas* rootCanvas() const;
    /// Whether a world-space canvas can be projected (its function or a main camera).
    bool canProject() const;
    /// Whether it sorts on its own (a root, or nested with overrideSorting).
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    /// A world point of this canvas in screen pixels.
    Vector2 WorldToScreenPoint(const Vector3& world) const;
    /// The way this canvas's points reach the screen, for projecting many of them.
    CanvasProjection projection() const;
    /// A screen point in a rectangle's local space; false when it cannot be mapped.
    bool ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screen, Vector2& local) const;

    /// Sizes every screen canvas to the window (run before raycasts and drawing).
    static void UpdateCanvases();
    /// Every enabled canvas that sorts on its own and may hold graphics, with its graphics, ordered from back
    /// to front. A walk for raycasting leaves out world-space canvases (bars and labels in the scene) and
    /// what cannot be hit.
    static void BuildLayers(std::vector<CanvasLayer>& out, CanvasWalk walk = CanvasWalk::Drawing);
    /// Canvases currently enabled in active objects.
    static const std::vector<Canvas*>& Enabled();
    /// Moves on whenever a canvas is made or destroyed (what lies above a transform may then differ).
    static uint64_t canvasesVersion();

    /// Notes that what is drawn on a rectangle under this canvas may differ: it moved or one of its elements
    /// looks different. The canvases above it hear it too, as their layers may hold what changed.
    void MarkChanged(const RectTransform* rect);
    /// Moves on with every MarkChanged here or in a canvas below.
    uint64_t changes() const { return _changes; }
    /// The rectangles MarkChanged named since the last TakeChanged, in out (cleared first); false when there
    /// were too many to keep, and any rectangle may have changed.
    bool TakeChanged(std::vector<const RectTransform*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// What this canvas's layer drew last (the canvas system's to keep).
    CanvasOutput& output() { return _output; }

private:
    void UpdateRootRect();

    /// The shape of the tree under this canvas, kept between walks.
    CanvasTree _tree;
    CanvasOutput _output;
    /// The rectangles changed since the canvas system last looked, up to a few (a joystick's handle).
    std::vector<const RectTransform*> _changed;
    bool _changedOverflow = false;
};

/// The nearest canvas at or above a transform, or null.
Canvas* FindCanvasAbove(const Transform* t);

}  // namespace Engine

// The kept shape of a canvas's tree: the objects under it that lead to graphics a walk can reach,
// flattened in walk order with their graphics, groups, masks and nested canvases. Asking every component of
// every object for its kind on each walk (twice a frame and once per pointer event) was most of the
// interface's cost, and so was reaching into every object for its switches. The shape is built again when
// something it was built from changes, and each such change is heard: an element, group, mask or canvas
// made, destroyed, enabled or disabled (objects waking or sleeping enable or disable the elements under
// them), a raycast target switched, a rectangle scaled flat or back, or the hierarchy (siblings reordered
// included). What changes without a word (a group's values, a nested canvas's sorting flag, the scale of a
// plain transform, clip rectangles) is read on every walk.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectMask2D;
class RectTransform;
class Transform;

/// What a walk of the canvases is for.
enum class CanvasWalk {
    Drawing,     ///< Every graphic that may show.
    Raycasting,  ///< Only graphics a pointer can hit: screen canvases, raycast targets under blocking groups.
};

/// What a walk of the interface wants to know of a component, by its concrete type.
enum UiKind : uint8_t { kUiCanvas = 1, kUiGroup = 2, kUiMask = 4, kUiGraphic = 8 };
/// The UiKind bits of a component (asked once per concrete type).
uint8_t UiKindOf(Component* c);

/// One graphic of a frame with what its ancestors contribute (groups, masks).
struct CanvasItem {
    Graphic* graphic = nullptr;
    RectTransform* rect = nullptr;  ///< The graphic's rectangle (null on a plain transform).
    Canvas* canvas = nullptr;       ///< The nearest canvas above the graphic.
    float alpha = 1;                ///< Product of the canvas groups' alphas.
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  ///< Screen pixels, when clipped.
};

/// The graphics of one sorted canvas in painter's order. The items are the canvas tree's own list of its
/// last walk (copying them out on every walk was most of it), valid until that canvas is walked again.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    std::span<const CanvasItem> items;
    uint64_t listed = 0;  ///< Which listing of the items, counted over all walks: the same while it holds.
};

/// What the objects above a node pass down to it during a walk.
struct CanvasWalkState {
    CanvasWalk walk = CanvasWalk::Drawing;
    Canvas* canvas = nullptr;  ///< The nearest canvas above.
    float alpha = 1;           ///< Product of the groups' alphas.
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  ///< Screen pixels, when clipped.
};

/// One canvas's kept tree and the walk over it.
class CanvasTree {
public:
    /// Marks every kept tree stale: an element, group, mask or canvas was made, destroyed, woken or put to
    /// sleep.
    static void ContentsChanged();
    /// Moves on with every ContentsChanged.
    static uint64_t contentsVersion();

    /// The graphics under root as a walk from it finds them now, in the tree's own list (valid until the
    /// next walk of the same kind).
    std::span<const CanvasItem> Collect(Canvas* root, const CanvasWalkState& state);
    /// Whether the tree is known to hold nothing: built, still valid, and empty (a walk would find nothing).
    bool knownEmpty() const;
    /// Which listing the last Collect of a kind handed out (moves on whenever its items are listed again).
    uint64_t listed(CanvasWalk walk) const { return _walked[walk == CanvasWalk::Raycasting ? 1 : 0].listed; }

private:
    struct Node {
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;           ///< The transform as a rectangle, if it is one.
        Canvas* canvas = nullptr;                ///< The object's first canvas, when nested.
        RectMask2D* mask = nullptr;              ///< The object's first mask.
        uint32_t end = 0;                        ///< One past the last node of this one's subtree.
        uint32_t groups = 0, groupsEnd = 0;      ///< Its groups in component order, in _groups.
        uint32_t graphics = 0, graphicsEnd = 0;  ///< Its enabled graphics in component order, in _graphics.
    };
    /// An enabled graphic, and whether it took pointer hits when kept (changes of that are heard).
    struct Kept {
        Graphic* graphic = nullptr;
        bool target = false;
    };

    /// What one kind of walk found last, with what it read on the way: the same again while those hold.
    struct Walked {
        bool kept = false;
        uint64_t listed = 0;
        CanvasWalkState above;         ///< What the walk started from.
        std::vector<uint32_t> values;  ///< What it read of groups, nested canvases and plain transforms.
        std::vector<CanvasItem> items;
    };

    bool Valid(const Canvas* root) const;
    void Build(Canvas* root);
    void Add(Transform* t, bool layerRoot);
    uint32_t Visit(uint32_t index, const CanvasWalkState& above, bool layerRoot,
                   std::vector<CanvasItem>& out) const;
    /// Hands everything a walk reads that may change unheard to f, one value at a time, in a fixed order;
    /// stops early when f returns false.
    template <typename F>
    bool EachValue(F&& f) const;

    // What every walk reads comes first, together: most canvases keep nothing (labels asleep over enemies)
    // and are done after one cache line.
    const Canvas* _root = nullptr;
    uint64_t _contents = 0, _hierarchy = 0;
    bool _settled = false;  ///< Whether everything kept is awake (inside a construction batch nothing is).
    bool _masked = false;   ///< Whether a mask is kept (clips follow every move: never reused).
    std::vector<Node> _nodes;
    std::vector<CanvasGroup*> _groups;
    std::vector<Kept> _graphics;
    std::vector<const Transform*> _plain;  ///< Kept plain transforms (their scale is read on walks).
    std::vector<const Canvas*> _nested;    ///< Kept nested canvases (their sorting flag is read on walks).
    Walked _walked[2];                     ///< By CanvasWalk.
};

}  // namespace Engine

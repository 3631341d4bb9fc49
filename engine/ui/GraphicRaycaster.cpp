// Raycasting: walks the frame's canvas layers from the front and keeps graphics that take the point.
#include "engine/ui/GraphicRaycaster.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// Bumped whenever a raycaster is made or destroyed.
uint64_t gRaycastersVersion = 1;

/// The first raycaster on a canvas's object. Looking through the components for it on every pointer
/// event was a tenth of the raycast, yet it changes only as raycasters (or canvases) come and go.
GraphicRaycaster* RaycasterOf(const Canvas* c) {
    struct Known {
        const Canvas* canvas;
        GraphicRaycaster* raycaster;
    };
    static std::vector<Known> known;
    static uint64_t raycasters = 0, canvases = 0;
    if (raycasters != gRaycastersVersion || canvases != CanvasTree::contentsVersion()) {
        known.clear();
        raycasters = gRaycastersVersion;
        canvases = CanvasTree::contentsVersion();
    }
    for (const Known& k : known)
        if (k.canvas == c) return k.raycaster;
    auto* r = c->gameObject()->GetComponent<GraphicRaycaster>();
    known.push_back({c, r});
    return r;
}

/// The canvas's raycaster when the canvas takes pointer input, else null.
const GraphicRaycaster* CanvasReceivesInput(const Canvas* c) {
    if (!c) return nullptr;
    const GraphicRaycaster* r = RaycasterOf(c);
    return r && r->isActiveAndEnabled() && c->isActiveAndEnabled() ? r : nullptr;
}

/// Hands every graphic under a screen point to take, top-most first, until take returns false.
template <typename Take>
void Cast(Vector2 screen, const Canvas* only, Take&& take) {
    Canvas::UpdateCanvases();
    LayoutGroup::UpdateAll();
    static std::vector<CanvasLayer> layers;  // kept with their items' room from one event to the next
    Canvas::BuildLayers(layers, CanvasWalk::Raycasting);
    // Items come in runs of the same canvas: its raycaster is looked up once per run.
    const Canvas* asked = nullptr;
    const GraphicRaycaster* raycaster = nullptr;
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        for (int i = static_cast<int>(l->items.size()) - 1; i >= 0; --i) {
            const CanvasItem& item = l->items[static_cast<size_t>(i)];
            if (only && item.canvas != only) continue;
            if (!item.graphic->raycastTarget() || !item.blocksRaycasts) continue;
            if (item.canvas != asked) {
                asked = item.canvas;
                raycaster = CanvasReceivesInput(item.canvas);
            }
            if (!raycaster) continue;
            if (item.canvas->renderMode == RenderMode::WorldSpace) continue;  // bars and labels in the scene
            if (item.clipped && !item.clip.Contains(screen)) continue;
            const RectTransform* rt = item.rect;
            if (!rt) continue;
            // Scaled to nothing (a popup before it pops in) covers no point; its inverse would be
            // meaningless.
            const Vector3 scale = rt->keptLossyScale();
            if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) continue;
            if (raycaster->ignoreReversedGraphics && scale.x * scale.y < 0) continue;
            if (!item.graphic->HitTest(rt->WorldToLocalPoint({screen.x, screen.y, 0}))) continue;
            RaycastResult r;
            r.gameObject = item.graphic->gameObject();
            r.graphic = item.graphic;
            r.canvas = item.canvas;
            r.depth = i;
            r.sortingOrder = l->canvas->sortingOrder;
            r.screenPosition = screen;
            if (!take(r)) return;
        }
    }
}

std::vector<RaycastResult> CastAll(Vector2 screen, const Canvas* only) {
    std::vector<RaycastResult> out;
    out.reserve(4);
    Cast(screen, only, [&](const RaycastResult& r) {
        out.push_back(r);
        return true;
    });
    return out;
}

}  // namespace

GraphicRaycaster::GraphicRaycaster() {
    ++gRaycastersVersion;
}

GraphicRaycaster::~GraphicRaycaster() {
    ++gRaycastersVersion;
}

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    return CastAll(screenPoint, FindCanvasAbove(transform()));
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    return CastAll(screenPoint, nullptr);
}

RaycastResult GraphicRaycaster::RaycastTop(Vector2 screenPoint) {
    RaycastResult top;
    Cast(screenPoint, nullptr, [&](const RaycastResult& r) {
        top = r;
        return false;
    });
    return top;
}

}  // namespace Engine

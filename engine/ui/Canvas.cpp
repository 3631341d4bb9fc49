// Canvas scaling, the registry of enabled canvases and the walk that lists a frame's graphics in order.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}

/// Bumped whenever a canvas comes or goes, which can make another canvas a root or a nested one.
uint64_t gCanvasesVersion = 1;

struct WalkState {
    CanvasWalk walk = CanvasWalk::Drawing;
    Canvas* canvas = nullptr;
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// What an interface walk wants to know of a component, by its concrete type. Asking dynamic_cast four times
// for every component of every node in every frame (and every pointer raycast) was most of the interface's
// cost; each concrete type is asked once.
enum UiKind : uint8_t { kCanvas = 1, kGroup = 2, kMask = 4, kGraphic = 8 };

uint8_t KindOf(Component* c) {
    // Keyed by the type's identity (one program, so one type_info per type). A small direct-mapped table
    // answers first: this runs for every component of every interface node several times a frame.
    struct Slot {
        const std::type_info* type = nullptr;
        uint8_t kind = 0;
    };
    static Slot recent[256];
    static std::unordered_map<const std::type_info*, uint8_t> kinds;
    const std::type_info* type = &typeid(*c);
    Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 255];
    if (slot.type == type) return slot.kind;
    auto it = kinds.find(type);
    if (it == kinds.end()) {
        const uint8_t kind =
            (dynamic_cast<Canvas*>(c) ? kCanvas : 0) | (dynamic_cast<CanvasGroup*>(c) ? kGroup : 0) |
            (dynamic_cast<RectMask2D*>(c) ? kMask : 0) | (dynamic_cast<Graphic*>(c) ? kGraphic : 0);
        it = kinds.emplace(type, kind).first;
    }
    slot = {type, it->second};
    return it->second;
}

void Walk(Transform* t, WalkState s, bool layerRoot, CanvasLayer& layer) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // Scaled to nothing on either axis, a node squashes itself and everything under it flat: nothing there
    // can be seen or hit (popups wait like this), so the walk does not go in.
    if (const Vector3 scale = t->localScale(); std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f)
        return;
    // One pass finds the first canvas and mask and whether groups or graphics follow; the later passes
    // visit only what is there, in component order, without collecting them anywhere.
    const auto& components = go->components();
    Canvas* canvas = nullptr;
    RectMask2D* mask = nullptr;
    uint8_t present = 0;
    for (const auto& owned : components) {
        const uint8_t kind = KindOf(owned.get());
        if ((kind & kCanvas) && !canvas) canvas = static_cast<Canvas*>(owned.get());
        if ((kind & kMask) && !mask) mask = static_cast<RectMask2D*>(owned.get());
        present |= kind;
    }
    if (canvas) {
        if (!layerRoot && (!canvas->enabled() || canvas->overrideSorting))
            return;  // hidden, or its own layer
        s.canvas = canvas;
    }
    if (present & kGroup) {
        for (const auto& owned : components)
            if (KindOf(owned.get()) & kGroup) {
                auto* g = static_cast<CanvasGroup*>(owned.get());
                if (g->enabled() && g->ignoreParentGroups())
                    s.alpha = 1, s.blocks = true, s.interactable = true;
            }
        for (const auto& owned : components)
            if (KindOf(owned.get()) & kGroup) {
                auto* g = static_cast<CanvasGroup*>(owned.get());
                if (!g->enabled()) continue;
                s.alpha *= g->alpha();
                s.blocks = s.blocks && g->blocksRaycasts();
                s.interactable = s.interactable && g->interactable();
            }
    }
    if (mask && mask->enabled() && s.canvas) {
        if (auto* rt = dynamic_cast<RectTransform*>(t)) {
            Vector3 corners[4];
            rt->GetWorldCorners(corners);
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const Vector3& w : corners) {
                const Vector2 p = s.canvas->WorldToScreenPoint(w);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
                y1 = std::max(y1, p.y);
            }
            const Rect r{x0, y0, x1 - x0, y1 - y0};
            s.clip = s.clipped ? Intersect(s.clip, r) : r;
            s.clipped = true;
        }
    }
    if (present & kGraphic)
        for (const auto& owned : components)
            if (KindOf(owned.get()) & kGraphic) {
                auto* g = static_cast<Graphic*>(owned.get());
                if (!g->enabled()) continue;
                if (s.walk == CanvasWalk::Raycasting && (!g->raycastTarget() || !s.blocks)) continue;
                layer.items.push_back({g, s.canvas, s.alpha, s.blocks, s.interactable, s.clipped, s.clip});
            }
    for (Transform* child : t->children())
        Walk(child, s, false, layer);
}

}  // namespace

Canvas::Canvas() {
    ++gCanvasesVersion;
}

Canvas::~Canvas() {
    ++gCanvasesVersion;
    std::erase(Registry(), this);
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

const Canvas* Canvas::rootCanvas() const {
    if (_rootHierarchy != Transform::hierarchyVersion() || _rootCanvases != gCanvasesVersion) {
        const Canvas* root = this;
        while (const Transform* up = root->transform()->parent()) {
            const Canvas* above = FindCanvasAbove(up);
            if (!above) break;
            root = above;
        }
        _root = root;
        _rootHierarchy = Transform::hierarchyVersion();
        _rootCanvases = gCanvasesVersion;
    }
    return _root;
}

float Canvas::scaleFactor() const {
    if (const Canvas* root = rootCanvas(); root != this) return root->scaleFactor();
    if (renderMode == RenderMode::WorldSpace) return 1.0f;
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float rx = referenceResolution.x > 0 ? sw / referenceResolution.x : 1.0f;
    const float ry = referenceResolution.y > 0 ? sh / referenceResolution.y : 1.0f;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rx, ry);
        case ScreenMatchMode::Shrink:
            return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float m = Mathf::Clamp01(matchWidthOrHeight);
            return std::pow(2.0f, Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), m));
        }
    }
    return 1.0f;
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float s = scaleFactor();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Vector2 size = s > 0 ? screen / s : screen;
    if (rt->localScale() != Vector3{s, s, s}) rt->SetLocalScale({s, s, s});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
    const Vector2 pivot = rt->pivot();
    const Vector3 pos{screen.x * pivot.x, screen.y * pivot.y, 0};
    if (rt->localPosition() != pos || rt->anchoredPosition() != Vector2{pos.x, pos.y})
        rt->SetAnchoredPosition({pos.x, pos.y});
}

bool Canvas::canProject() const {
    return static_cast<bool>(worldToScreen) || Camera::main() != nullptr;
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : Registry())
        c->UpdateRootRect();
}

Vector2 Canvas::WorldToScreenPoint(const Vector3& world) const {
    return projection()(world);
}

CanvasProjection Canvas::projection() const {
    const Canvas* root = rootCanvas();
    CanvasProjection p;
    if (!root || root->renderMode != RenderMode::WorldSpace) return p;
    p.worldSpace = true;
    if (root->worldToScreen)
        p.custom = &root->worldToScreen;
    else if ((p.camera = Camera::main())) {  // bars and labels over characters follow the game's camera
        p.view = p.camera->worldToCameraMatrix();
        p.projection = p.camera->projectionMatrix();
        p.pixels = p.camera->pixelRect();
    }
    return p;
}

Vector2 CanvasProjection::operator()(const Vector3& world) const {
    if (!worldSpace) return {world.x, world.y};  // a screen canvas's world space is the screen's pixels
    if (custom) {
        const Vector3 p = (*custom)(world);
        return {p.x, p.y};
    }
    if (camera) {  // Camera::WorldToScreenPoint with the matrices held
        const Vector4 clip = projection * Vector4(view.MultiplyPoint(world), 1.0f);
        const float w = std::fabs(clip.w) > 1e-7f ? clip.w : 1e-7f;
        return {pixels.x + (clip.x / w * 0.5f + 0.5f) * pixels.width,
                pixels.y + (clip.y / w * 0.5f + 0.5f) * pixels.height};
    }
    return {world.x, world.y};
}

bool Canvas::ScreenPointToLocalPoint(const RectTransform* rect, Vector2 screen, Vector2& local) const {
    if (!rect) return false;
    const Canvas* root = rootCanvas();
    if (root && root->renderMode == RenderMode::WorldSpace) return false;
    local = rect->WorldToLocalPoint({screen.x, screen.y, 0});
    return true;
}

void Canvas::BuildLayers(std::vector<CanvasLayer>& out, CanvasWalk walk) {
    out.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled() || !c->sortsOnItsOwn()) continue;
        // Pointers never hit the bars and labels over characters, and they are most of a level's canvases.
        if (walk == CanvasWalk::Raycasting && c->renderMode == RenderMode::WorldSpace && c->isRootCanvas())
            continue;
        roots.push_back(c);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : roots) {
        CanvasLayer layer;
        layer.canvas = c;
        WalkState s;
        s.walk = walk;
        if (!c->isRootCanvas()) {  // nested but sorted alone: it still feels the groups above it
            const CanvasGroup::Effect e = CanvasGroup::EffectAt(c->transform()->parent());
            s.alpha = e.alpha, s.blocks = e.blocksRaycasts, s.interactable = e.interactable;
        }
        Walk(c->transform(), s, true, layer);
        out.push_back(std::move(layer));
    }
}

Canvas* FindCanvasAbove(const Transform* t) {
    // Asked for every canvas and graphic several times a frame, up whole hierarchies: by cached kind.
    for (; t; t = t->parent())
        for (const auto& owned : t->gameObject()->components())
            if (KindOf(owned.get()) & kCanvas) return static_cast<Canvas*>(owned.get());
    return nullptr;
}

}  // namespace Engine

// Canvas scaling, the registry of enabled canvases and the sorted layers a walk lists a frame's graphics in.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

}  // namespace

Canvas::Canvas() {
    ++gCanvasesVersion;
    CanvasTree::ContentsChanged();
}

Canvas::~Canvas() {
    ++gCanvasesVersion;
    CanvasTree::ContentsChanged();
    std::erase(Registry(), this);
}

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(transform())) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    CanvasTree::ContentsChanged();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    CanvasTree::ContentsChanged();
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

bool Canvas::TakeChanged(std::vector<const RectTransform*>& out) {
    out.clear();
    std::swap(out, _changed);
    const bool named = !_changedOverflow;
    _changedOverflow = false;
    return named;
}

uint64_t Canvas::canvasesVersion() {
    return gCanvasesVersion;
}

void Canvas::MarkChanged(const RectTransform* rect) {
    // Past this many the canvas system draws the whole layer again anyway: a moved parent tells every
    // rectangle under it.
    constexpr size_t kNamed = 16;
    for (Canvas* c = this;;) {
        ++c->_changes;
        if (c->_changed.size() < kNamed)
            c->_changed.push_back(rect);
        else
            c->_changedOverflow = true;
        if (c->rootCanvas() == c) return;  // kept: most canvases are roots and are done here
        const Transform* up = c->transform()->parent();
        c = up ? FindCanvasAbove(up) : nullptr;
        if (!c) return;
    }
}

RectTransform* Canvas::rectTransform() const {
    return _rect.Of(*this);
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
    if (renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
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
    // The awake canvases and which of them are roots change only with the kept trees' contents (canvases
    // enabling and disabling) and the hierarchy: they are kept, and the sorting fields read each time.
    // A tree once known to hold nothing stays so until the stamps the candidates are kept by move on (only
    // they make it build again): the candidate notes it and the tree is not looked at again.
    struct Candidate {
        Canvas* canvas;
        bool root;
        bool empty = false;
    };
    static std::vector<Candidate> candidates;
    static uint64_t contents = 0, hierarchy = 0;
    if (contents != CanvasTree::contentsVersion() || hierarchy != Transform::hierarchyVersion()) {
        candidates.clear();
        for (Canvas* c : Registry())
            if (c->isActiveAndEnabled()) candidates.push_back({c, c->isRootCanvas(), false});
        contents = CanvasTree::contentsVersion();
        hierarchy = Transform::hierarchyVersion();
    }
    // Kept between calls, like the layers' item lists the callers keep: no allocation in a steady frame.
    // Each with whether it draws over the scene, asked once for the sort rather than on every comparison.
    struct Root {
        Canvas* canvas;
        bool over;
        bool root;  ///< Whether the canvas is a root itself (else nested, sorting alone).
    };
    static std::vector<Root> roots;
    roots.clear();
    for (Candidate& k : candidates) {
        if (k.empty) continue;  // its layer would hold nothing, whatever its switches say
        if (!k.root && !k.canvas->overrideSorting) continue;
        // Pointers never hit the bars and labels over characters, and they are most of a level's canvases:
        // asked before the tree, which lies further into the canvas than its switches.
        if (walk == CanvasWalk::Raycasting && k.root && k.canvas->renderMode == RenderMode::WorldSpace)
            continue;
        if (k.canvas->_tree.knownEmpty()) {
            k.empty = true;
            continue;
        }
        const Canvas* root = k.root ? k.canvas : k.canvas->rootCanvas();
        roots.push_back({k.canvas, root->renderMode != RenderMode::WorldSpace, k.root});
    }
    // Canvases in the scene draw with it, under every screen canvas whatever their sorting orders (bars
    // over characters stay under a popup); sortingOrder sorts each of the two groups. A stable insertion
    // sort: the order rarely changes, so this is one pass and needs no buffer.
    auto before = [](const Root& a, const Root& b) {
        return a.over != b.over ? b.over : a.canvas->sortingOrder < b.canvas->sortingOrder;
    };
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && before(roots[j], roots[j - 1]); --j)
            std::swap(roots[j], roots[j - 1]);
    out.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        Canvas* c = roots[i].canvas;
        CanvasLayer& layer = out[i];
        layer.canvas = c;
        CanvasWalkState s;
        s.walk = walk;
        if (!roots[i].root) {  // nested but sorted alone: it still feels the groups above it
            const CanvasGroup::Effect e = CanvasGroup::EffectAt(c->transform()->parent());
            s.alpha = e.alpha, s.blocks = e.blocksRaycasts, s.interactable = e.interactable;
        }
        layer.items = c->_tree.Collect(c, s);
        layer.listed = c->_tree.listed(walk);
    }
}

Canvas* FindCanvasAbove(const Transform* t) {
    // Asked for every canvas and graphic several times a frame, up whole hierarchies: by cached kind.
    for (; t; t = t->parent())
        for (const auto& owned : t->gameObject()->components())
            if (UiKindOf(owned.get()) & kUiCanvas) return static_cast<Canvas*>(owned.get());
    return nullptr;
}

}  // namespace Engine

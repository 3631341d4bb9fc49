// Kept canvas trees: built by a walk of the live hierarchy, checked before each use, and walked again from
// the kept pointers with the same rules the live walk had.
#include "engine/ui/CanvasTree.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// Bumped by ContentsChanged.
uint64_t gContentsVersion = 1;

/// Counts the listings of items by every tree.
uint64_t gListings = 0;

bool Flat(const Vector3& scale) {
    return std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f;
}

/// Whether two walk states are the same in every bit that reaches an item.
bool Same(const CanvasWalkState& a, const CanvasWalkState& b) {
    return a.walk == b.walk && a.canvas == b.canvas && std::memcmp(&a.alpha, &b.alpha, sizeof a.alpha) == 0 &&
           a.blocks == b.blocks && a.interactable == b.interactable && a.clipped == b.clipped &&
           std::memcmp(&a.clip, &b.clip, sizeof a.clip) == 0;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

uint8_t UiKindOf(Component* c) {
    // Keyed by the type's identity (one program, so one type_info per type). A small direct-mapped table
    // answers first: asking dynamic_cast four times per component was the cost of every walk.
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
            (dynamic_cast<Canvas*>(c) ? kUiCanvas : 0) | (dynamic_cast<CanvasGroup*>(c) ? kUiGroup : 0) |
            (dynamic_cast<RectMask2D*>(c) ? kUiMask : 0) | (dynamic_cast<Graphic*>(c) ? kUiGraphic : 0);
        it = kinds.emplace(type, kind).first;
    }
    slot = {type, it->second};
    return it->second;
}

void CanvasTree::ContentsChanged() {
    ++gContentsVersion;
}

uint64_t CanvasTree::contentsVersion() {
    return gContentsVersion;
}

bool CanvasTree::knownEmpty() const {
    // The stamps alone say it is still what it was.
    return _settled && _nodes.empty() && _contents == gContentsVersion &&
           _hierarchy == Transform::hierarchyVersion();
}

bool CanvasTree::Valid(const Canvas* root) const {
    // Siblings moving among themselves move the hierarchy's version too.
    return _settled && _root == root && _contents == gContentsVersion &&
           _hierarchy == Transform::hierarchyVersion();
}

void CanvasTree::Build(Canvas* root) {
    _nodes.clear();
    _groups.clear();
    _graphics.clear();
    _plain.clear();
    _nested.clear();
    _masked = false;
    for (Walked& w : _walked)
        w.kept = false;
    _root = root;
    _contents = gContentsVersion;
    _hierarchy = Transform::hierarchyVersion();
    _settled = true;
    Add(root->transform(), true);
}

void CanvasTree::Add(Transform* t, bool layerRoot) {
    GameObject* go = t->gameObject();
    // Left out, and heard of when that changes: a sleeping object (its elements wake with it), a rectangle
    // scaled flat, a switched-off nested canvas, a switched-off graphic.
    if (!go->activeInHierarchy()) return;
    auto* rect = dynamic_cast<RectTransform*>(t);
    if (rect && Flat(t->localScale())) return;
    Node n;
    n.transform = t;
    n.rect = rect;
    const size_t groups = _groups.size(), graphics = _graphics.size();
    for (const auto& owned : go->components()) {
        Component* c = owned.get();
        const uint8_t kind = UiKindOf(c);
        if ((kind & kUiCanvas) && !n.canvas) n.canvas = static_cast<Canvas*>(c);
        if ((kind & kUiMask) && !n.mask) n.mask = static_cast<RectMask2D*>(c);
        if (kind & kUiGroup) _groups.push_back(static_cast<CanvasGroup*>(c));
        if (kind & kUiGraphic) {
            auto* g = static_cast<Graphic*>(c);
            if (!g->enabled()) continue;
            _graphics.push_back({g, g->raycastTarget()});
            _settled = _settled && g->awoken();
        }
    }
    if (n.canvas && !layerRoot) {
        _settled = _settled && n.canvas->awoken();
        if (!n.canvas->enabled()) {
            _groups.resize(groups);
            _graphics.resize(graphics);
            return;
        }
    }
    n.groups = static_cast<uint32_t>(groups);
    n.groupsEnd = static_cast<uint32_t>(_groups.size());
    n.graphics = static_cast<uint32_t>(graphics);
    n.graphicsEnd = static_cast<uint32_t>(_graphics.size());
    const auto index = static_cast<uint32_t>(_nodes.size());
    _nodes.push_back(n);
    for (Transform* child : t->children())
        Add(child, false);
    Node& added = _nodes[index];
    added.end = static_cast<uint32_t>(_nodes.size());
    if (added.end == index + 1 && added.graphicsEnd == added.graphics) {
        // Nothing under it draws: a walk would find nothing here whatever the groups and masks say.
        _nodes.pop_back();
        _groups.resize(groups);
        _graphics.resize(graphics);
        return;
    }
    if (!added.rect) _plain.push_back(t);
    if (added.canvas && !layerRoot) _nested.push_back(added.canvas);
    _masked = _masked || added.mask;
}

template <typename F>
bool CanvasTree::EachValue(F&& f) const {
    for (const Transform* t : _plain)
        if (!f(Flat(t->localScale()))) return false;
    for (const Canvas* c : _nested)
        if (!f(c->overrideSorting)) return false;
    for (const CanvasGroup* g : _groups) {
        const float alpha = g->alpha();
        uint32_t bits;
        std::memcpy(&bits, &alpha, sizeof bits);
        if (!f(bits)) return false;
        if (!f(g->enabled() | g->ignoreParentGroups() << 1 | g->blocksRaycasts() << 2 |
               g->interactable() << 3))
            return false;
    }
    return true;
}

std::span<const CanvasItem> CanvasTree::Collect(Canvas* root, const CanvasWalkState& state) {
    if (!Valid(root)) Build(root);
    Walked& w = _walked[state.walk == CanvasWalk::Raycasting ? 1 : 0];
    if (_nodes.empty()) {
        w.listed = ++gListings;
        return {};
    }
    // Without masks, what a walk finds follows from the tree, where it starts and the values it reads on
    // the way; comparing those where they lie is far less than walking.
    if (!_masked && w.kept && Same(w.above, state)) {
        size_t i = 0;
        const bool hold = EachValue([&](uint32_t v) { return i < w.values.size() && w.values[i++] == v; });
        if (hold && i == w.values.size()) return w.items;
    }
    w.items.clear();
    w.listed = ++gListings;
    Visit(0, state, true, w.items);
    w.kept = !_masked;
    w.above = state;
    w.values.clear();
    EachValue([&](uint32_t v) {
        w.values.push_back(v);
        return true;
    });
    return w.items;
}

uint32_t CanvasTree::Visit(uint32_t index, const CanvasWalkState& above, bool layerRoot,
                           std::vector<CanvasItem>& out) const {
    const Node& n = _nodes[index];
    // Scaled to nothing on either axis, a node squashes itself and everything under it flat: nothing there
    // can be seen or hit (popups wait like this), so the walk does not go in. Rectangles scaled flat are
    // not kept at all.
    if (!n.rect && Flat(n.transform->localScale())) return n.end;
    // Most nodes pass the state on untouched: it is copied only by those that change it.
    CanvasWalkState own;
    const CanvasWalkState* s = &above;
    auto edit = [&]() -> CanvasWalkState& {
        if (s != &own) own = above, s = &own;
        return own;
    };
    if (n.canvas) {
        if (!layerRoot && n.canvas->overrideSorting) return n.end;  // its own layer
        edit().canvas = n.canvas;
    }
    for (uint32_t i = n.groups; i < n.groupsEnd; ++i)
        if (const CanvasGroup* g = _groups[i]; g->enabled() && g->ignoreParentGroups()) {
            CanvasWalkState& e = edit();
            e.alpha = 1, e.blocks = true, e.interactable = true;
        }
    for (uint32_t i = n.groups; i < n.groupsEnd; ++i) {
        const CanvasGroup* g = _groups[i];
        if (!g->enabled()) continue;
        CanvasWalkState& e = edit();
        e.alpha *= g->alpha();
        e.blocks = e.blocks && g->blocksRaycasts();
        e.interactable = e.interactable && g->interactable();
    }
    if (n.mask && n.mask->enabled() && s->canvas && n.rect) {
        Vector3 corners[4];
        n.rect->GetWorldCorners(corners);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& w : corners) {
            const Vector2 p = s->canvas->WorldToScreenPoint(w);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const Rect r{x0, y0, x1 - x0, y1 - y0};
        CanvasWalkState& e = edit();
        e.clip = e.clipped ? Intersect(e.clip, r) : r;
        e.clipped = true;
    }
    const bool raycasting = s->walk == CanvasWalk::Raycasting;
    for (uint32_t i = n.graphics; i < n.graphicsEnd; ++i) {
        const Kept& k = _graphics[i];
        if (raycasting && (!k.target || !s->blocks)) continue;
        CanvasItem& item = out.emplace_back();
        item.graphic = k.graphic;
        item.rect = n.rect;
        item.canvas = s->canvas;
        item.alpha = s->alpha;
        item.blocksRaycasts = s->blocks;
        item.interactable = s->interactable;
        item.clipped = s->clipped;
        item.clip = s->clip;
    }
    for (uint32_t child = index + 1; child < n.end;)
        child = Visit(child, *s, false, out);
    return n.end;
}

}  // namespace Engine

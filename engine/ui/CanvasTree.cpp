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

bool CanvasTree::Valid(const Canvas* root) const {
    if (_root != root || _contents != gContentsVersion || _hierarchy != Transform::hierarchyVersion())
        return false;
    // Reordering siblings moves no object to another parent, so only the kept child lists show it.
    for (const Node& n : _nodes) {
        const std::vector<Transform*>& kids = n.transform->children();
        const size_t kept = n.childrenEnd - n.children;
        if (kids.size() != kept ||
            (kept && std::memcmp(kids.data(), &_children[n.children], kept * sizeof(Transform*)) != 0))
            return false;
    }
    return true;
}

void CanvasTree::Build(Canvas* root) {
    _nodes.clear();
    _groups.clear();
    _graphics.clear();
    _children.clear();
    _root = root;
    _contents = gContentsVersion;
    _hierarchy = Transform::hierarchyVersion();
    Add(root->transform());
}

void CanvasTree::Add(Transform* t) {
    GameObject* go = t->gameObject();
    // A sleeping object is left out: its elements wake with it and mark the trees stale. Everything else a
    // walk may skip (a zero scale, a switched-off canvas or group, a nested canvas sorting alone) is kept,
    // since it can change without notice, and is tested on each walk.
    if (!go->activeInHierarchy()) return;
    const auto index = static_cast<uint32_t>(_nodes.size());
    const size_t groups = _groups.size(), graphics = _graphics.size(), children = _children.size();
    Node n;
    n.transform = t;
    n.object = go;
    n.rect = dynamic_cast<RectTransform*>(t);
    n.groups = static_cast<uint32_t>(groups);
    n.graphics = static_cast<uint32_t>(graphics);
    for (const auto& owned : go->components()) {
        Component* c = owned.get();
        const uint8_t kind = UiKindOf(c);
        if ((kind & kUiCanvas) && !n.canvas) n.canvas = static_cast<Canvas*>(c);
        if ((kind & kUiMask) && !n.mask) n.mask = static_cast<RectMask2D*>(c);
        if (kind & kUiGroup) _groups.push_back(static_cast<CanvasGroup*>(c));
        if (kind & kUiGraphic) _graphics.push_back(static_cast<Graphic*>(c));
    }
    n.groupsEnd = static_cast<uint32_t>(_groups.size());
    n.graphicsEnd = static_cast<uint32_t>(_graphics.size());
    n.children = static_cast<uint32_t>(children);
    _children.insert(_children.end(), t->children().begin(), t->children().end());
    n.childrenEnd = static_cast<uint32_t>(_children.size());
    _nodes.push_back(n);
    for (Transform* child : t->children())
        Add(child);
    Node& added = _nodes[index];
    added.end = static_cast<uint32_t>(_nodes.size());
    if (added.end == index + 1 && added.graphicsEnd == added.graphics) {
        // Nothing under it draws: a walk would find nothing here whatever the groups and masks say.
        _nodes.pop_back();
        _groups.resize(groups);
        _graphics.resize(graphics);
        _children.resize(children);
    }
}

void CanvasTree::Collect(Canvas* root, const CanvasWalkState& state, CanvasLayer& layer) {
    if (!Valid(root)) Build(root);
    if (!_nodes.empty()) Visit(0, state, true, layer);
}

uint32_t CanvasTree::Visit(uint32_t index, CanvasWalkState s, bool layerRoot, CanvasLayer& layer) const {
    const Node& n = _nodes[index];
    if (!n.object->activeInHierarchy()) return n.end;
    // Scaled to nothing on either axis, a node squashes itself and everything under it flat: nothing there
    // can be seen or hit (popups wait like this), so the walk does not go in.
    if (const Vector3 scale = n.transform->localScale();
        std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f)
        return n.end;
    if (n.canvas) {
        if (!layerRoot && (!n.canvas->enabled() || n.canvas->overrideSorting))
            return n.end;  // hidden, or its own layer
        s.canvas = n.canvas;
    }
    for (uint32_t i = n.groups; i < n.groupsEnd; ++i)
        if (const CanvasGroup* g = _groups[i]; g->enabled() && g->ignoreParentGroups())
            s.alpha = 1, s.blocks = true, s.interactable = true;
    for (uint32_t i = n.groups; i < n.groupsEnd; ++i) {
        const CanvasGroup* g = _groups[i];
        if (!g->enabled()) continue;
        s.alpha *= g->alpha();
        s.blocks = s.blocks && g->blocksRaycasts();
        s.interactable = s.interactable && g->interactable();
    }
    if (n.mask && n.mask->enabled() && s.canvas && n.rect) {
        Vector3 corners[4];
        n.rect->GetWorldCorners(corners);
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& w : corners) {
            const Vector2 p = s.canvas->WorldToScreenPoint(w);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        const Rect r{x0, y0, x1 - x0, y1 - y0};
        s.clip = s.clipped ? Intersect(s.clip, r) : r;
        s.clipped = true;
    }
    for (uint32_t i = n.graphics; i < n.graphicsEnd; ++i) {
        Graphic* g = _graphics[i];
        if (!g->enabled()) continue;
        if (s.walk == CanvasWalk::Raycasting && (!g->raycastTarget() || !s.blocks)) continue;
        CanvasItem& item = layer.items.emplace_back();
        item.graphic = g;
        item.rect = n.rect;
        item.canvas = s.canvas;
        item.alpha = s.alpha;
        item.blocksRaycasts = s.blocks;
        item.interactable = s.interactable;
        item.clipped = s.clipped;
        item.clip = s.clip;
    }
    for (uint32_t child = index + 1; child < n.end;)
        child = Visit(child, s, false, layer);
    return n.end;
}

}  // namespace Engine

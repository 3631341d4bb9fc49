// Rectangle placement. Local x/y follow from the anchored position; a direct change of the local position
// (or of the parent) is read back into the anchored position, as interface code expects.
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstring>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"

namespace Engine {

namespace {
const RectTransform* ParentRect(const Transform* t) {
    return t->parent() ? dynamic_cast<const RectTransform*>(t->parent()) : nullptr;
}

/// Bumped whenever any rectangle's anchors, pivot or size change: every kept rectangle below it may differ.
uint64_t gShapesVersion = 1;
}  // namespace

void RectTransform::SetShape(Vector2& field, Vector2 value) {
    // Bitwise, so a sign of zero or a NaN that reaches the result also counts as a change.
    if (std::memcmp(&field, &value, sizeof value) != 0) ++gShapesVersion;
    field = value;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetShape(_anchorMin, v);
    RefreshLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetShape(_anchorMax, v);
    RefreshLayout();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetShape(_anchorMin, min);
    SetShape(_anchorMax, max);
    RefreshLayout();
}

void RectTransform::SetPivot(Vector2 v) {
    SetShape(_pivot, v);
    RefreshLayout();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SetShape(_sizeDelta, v);
    RefreshLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const Vector2 parent = parentSize();
    Vector2 d = _sizeDelta;
    if (axis == RectAxis::Horizontal)
        d.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        d.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(d);
}

Vector2 RectTransform::parentSize() const {
    const RectTransform* p = ParentRect(this);
    return p ? p->rect().size() : Vector2{};
}

Rect RectTransform::rect() const {
    if (_rectShapes == gShapesVersion && _rectHierarchy == Transform::hierarchyVersion()) return _rect;
    const Vector2 parent = parentSize();
    const float w = parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float h = parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    _rect = {-w * _pivot.x, -h * _pivot.y, w, h};
    _rectShapes = gShapesVersion;
    _rectHierarchy = Transform::hierarchyVersion();
    return _rect;
}

Vector2 RectTransform::ReferencePoint() const {
    const RectTransform* p = ParentRect(this);
    if (!p) return {};
    const Rect pr = p->rect();
    const Vector2 lo{pr.x + _anchorMin.x * pr.width, pr.y + _anchorMin.y * pr.height};
    const Vector2 hi{pr.x + _anchorMax.x * pr.width, pr.y + _anchorMax.y * pr.height};
    return {lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
}

void RectTransform::Sync() {
    const Vector2 target = ReferencePoint() + _anchoredPosition;
    _synced = target;
    _syncedParent = parent();
    _adopted = true;
    const Vector3& local = localPosition();
    if (local.x == target.x && local.y == target.y) return;
    _syncing = true;
    SetLocalPosition({target.x, target.y, local.z});
    _syncing = false;
}

void RectTransform::RefreshChildren() {
    for (Transform* c : children()) {
        if (auto* r = dynamic_cast<RectTransform*>(c)) {
            r->Sync();
            r->RefreshChildren();
        }
    }
}

void RectTransform::RefreshLayout() {
    Sync();
    RefreshChildren();
}

uint64_t RectTransform::shapesVersion() {
    return gShapesVersion;
}

Canvas* RectTransform::keptCanvas() const {
    if (_canvasHierarchy != Transform::hierarchyVersion() || _canvasCanvases != Canvas::canvasesVersion()) {
        _canvas = FindCanvasAbove(this);
        _canvasHierarchy = Transform::hierarchyVersion();
        _canvasCanvases = Canvas::canvasesVersion();
    }
    return _canvas;
}

void RectTransform::OnTransformChanged() {
    // The canvas system reuses a layer whole while its canvas hears of no change.
    if (Canvas* c = keptCanvas()) c->MarkChanged(this);
    // The kept canvas trees leave out what is scaled flat, so they hear when that starts or stops.
    const Vector3& scale = localScale();
    if (const bool flat = std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f; flat != _flat) {
        _flat = flat;
        CanvasTree::ContentsChanged();
    }
    if (_syncing) return;
    const Vector3& local = localPosition();
    if (_adopted && parent() == _syncedParent && local.x == _synced.x && local.y == _synced.y) return;
    // Someone moved the local position or re-parented: keep where it is and re-derive the anchored position.
    _anchoredPosition = Vector2{local.x, local.y} - ReferencePoint();
    _synced = {local.x, local.y};
    _syncedParent = parent();
    _adopted = true;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Vector3 RectTransform::keptLossyScale() const {
    if (const uint64_t v = version(); v != _lossyVersion) {
        _lossyScale = lossyScale();
        _lossyVersion = v;
    }
    return _lossyScale;
}

Vector2 RectTransform::WorldToLocalPoint(const Vector3& world) const {
    // Every pointer event asks this of every element it may hit; inverting a matrix is the cost, so the
    // inverse is kept until the world matrix differs in any bit.
    const Matrix4x4& m = localToWorldMatrix();
    if (!_inverseKept || std::memcmp(&m, &_inverseOf, sizeof m) != 0) {
        _inverse = m.inverse();
        _inverseOf = m;
        _inverseKept = true;
    }
    const Vector3 p = _inverse.MultiplyPoint(world);
    return {p.x, p.y};
}

}  // namespace Engine

namespace Engine {

GameObject* CreateUiObject(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
}

RectTransform* KeptRectTransform::Of(const Component& owner) const {
    if (_hierarchy != Transform::hierarchyVersion()) {
        _rect = dynamic_cast<RectTransform*>(owner.transform());
        _hierarchy = Transform::hierarchyVersion();
    }
    return _rect;
}

}  // namespace Engine

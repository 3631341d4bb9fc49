// Mesh helpers and the graphic base.
#include "engine/ui/Graphic.h"

#include <cmath>
#include <cstring>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Collects triangles for interface elements and decides when an element's mesh must be built
// again. Setters that alter the mesh bump a version and tell the canvas above; CachedMesh later
// compares that version, the rectangle and the scale with those of the last build and calls
// PopulateMesh only on a difference. Creation, destruction, enabling and raycast changes go to
// CanvasTree instead.
void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    texture = 0;
    alphaOnly = false;
}

void UiMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
    // Indices count from the vertices already there: a second quad starts at base 4 and adds 4, 5,
    // 6 and 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
}

void UiMesh::AddTriangle(const UiMeshVertex& a, const UiMeshVertex& b, const UiMeshVertex& c) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    for (uint32_t i : {0u, 1u, 2u})
        indices.push_back(base + i);
}

// Sums half the absolute cross product of each triangle, so winding does not matter and overlaps
// count twice. A 10 by 4 quad gives 20 + 20 = 40.
float UiMesh::Area() const {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = vertices[indices[i]].position;
        const Vector2 b = vertices[indices[i + 1]].position;
        const Vector2 c = vertices[indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

Graphic::Graphic() {
    CanvasTree::ContentsChanged();
}

Graphic::~Graphic() {
    CanvasTree::ContentsChanged();
}

void Graphic::OnEnable() {
    CanvasTree::ContentsChanged();
}

void Graphic::OnDisable() {
    CanvasTree::ContentsChanged();
}

void Graphic::SetRaycastTarget(bool v) {
    if (v != _raycastTarget) CanvasTree::ContentsChanged();  // the kept trees note the targets
    _raycastTarget = v;
}

// The canvas is told but the mesh version stays, so a tint change does not rebuild the local mesh.
void Graphic::SetTint(const Color& c) {
    if (std::memcmp(&c, &_tint, sizeof c) != 0) TellCanvas();
    _tint = c;
}

void Graphic::TellCanvas() {
    // Only an element with a rectangle draws; one not on an object yet has no canvas (and its rectangle is
    // not looked up, so none is kept for it before it is placed).
    if (!gameObject()) return;
    if (const RectTransform* rt = rectTransform())
        if (Canvas* c = rt->keptCanvas()) c->MarkChanged(rt);
}

void Graphic::SetColor(const Color& c) {
    // This runs before _color is written, so nothing it calls may build the mesh: the old colour
    // would be kept under the new version.
    if (std::memcmp(&c, &_color, sizeof c) != 0) SetMeshDirty();
    _color = c;
}

// The rectangle is only a key here and is not passed to PopulateMesh, so callers must give the
// element's current one. The first call always builds, since the versions start at 1 and 0.
const UiMesh& Graphic::CachedMesh(const Rect& rect, float pixelsPerUnit) {
    // Bitwise comparisons: whatever reaches the vertices must be exactly what the kept mesh was made of.
    if (_meshBuiltVersion != _meshVersion || std::memcmp(&rect, &_meshRect, sizeof rect) != 0 ||
        std::memcmp(&pixelsPerUnit, &_meshPpu, sizeof pixelsPerUnit) != 0 || MeshSourcesChanged()) {
        PopulateMesh(_mesh, pixelsPerUnit);
        _meshBuiltVersion = _meshVersion;
        _meshRect = rect;
        _meshPpu = pixelsPerUnit;
        // A mesh without vertices also counts as invisible.
        _meshInvisible = true;
        for (const UiMeshVertex& v : _mesh.vertices)
            if (v.color.a > 0) {
                _meshInvisible = false;
                break;
            }
        ++_meshBuild;
    }
    return _mesh;
}

RectTransform* Graphic::rectTransform() const {
    return _rect.Of(*this);
}

Canvas* Graphic::canvas() const {
    return FindCanvasAbove(transform());
}

bool Graphic::HitTest(Vector2 localPoint) const {
    const RectTransform* r = rectTransform();
    return r && r->ContainsLocalPoint(localPoint);
}

}  // namespace Engine

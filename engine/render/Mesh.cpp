// Mesh storage, bounds, normals and the release list the GPU backend drains.
#include "engine/render/Mesh.h"

#include <array>

namespace Engine {

namespace {
uint64_t gNextMeshId = 1;
uint64_t gChangeCount = 0;
// Never freed: primitives cached in statics are destroyed at exit, after any ordinary static list would be.
std::vector<uint64_t>& Released() {
    static auto* list = new std::vector<uint64_t>();
    return *list;
}
}  // namespace

Aabb Aabb::Transformed(const Matrix4x4& m) const {
    // Arvo's method: the transformed box from the matrix columns, exact for affine matrices.
    Aabb out;
    for (int r = 0; r < 3; ++r) {
        float lo = m.m[3][r], hi = m.m[3][r];
        for (int c = 0; c < 3; ++c) {
            const float a = m.m[c][r] * min[c];
            const float b = m.m[c][r] * max[c];
            lo += std::min(a, b);
            hi += std::max(a, b);
        }
        out.min[r] = lo;
        out.max[r] = hi;
    }
    return out;
}

Mesh::Mesh(std::string name) : _name(std::move(name)), _uniqueId(gNextMeshId++) {}

Mesh::~Mesh() {
    Released().push_back(_uniqueId);
}

void Mesh::SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Indices past the vertex list would read outside the GPU buffer: drop the faces that use them.
    const auto n = static_cast<uint32_t>(_vertices.size());
    std::vector<uint32_t> kept;
    kept.reserve(_indices.size());
    for (size_t i = 0; i + 2 < _indices.size(); i += 3)
        if (_indices[i] < n && _indices[i + 1] < n && _indices[i + 2] < n)
            kept.insert(kept.end(), {_indices[i], _indices[i + 1], _indices[i + 2]});
    _indices = std::move(kept);
    RecalculateBounds();
    ++_version;
    ++gChangeCount;
}

void Mesh::RecalculateNormals() {
    for (auto& v : _vertices)
        v.normal = {};
    for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
        MeshVertex& a = _vertices[_indices[i]];
        MeshVertex& b = _vertices[_indices[i + 1]];
        MeshVertex& c = _vertices[_indices[i + 2]];
        const Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position);
        a.normal += n;
        b.normal += n;
        c.normal += n;
    }
    for (auto& v : _vertices)
        v.normal = v.normal.normalized();
    ++_version;
    ++gChangeCount;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    _bounds = {_vertices[0].position, _vertices[0].position};
    for (const auto& v : _vertices)
        _bounds.Encapsulate(v.position);
}

uint64_t Mesh::changeCount() {
    return gChangeCount;
}

std::vector<uint64_t> Mesh::TakeReleased() {
    std::vector<uint64_t> out;
    out.swap(Released());
    return out;
}

}  // namespace Engine

// Triangle meshes: vertex positions, normals and texture coordinates with indices, plus the built-in
// primitives (box, sphere, capsule, cylinder, cone, plane, quad) every scene is made of.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// An axis-aligned box by its corners, in metres.
struct Aabb {
    Vector3 min;  ///< Lowest corner.
    Vector3 max;  ///< Highest corner.
    /// Centre point.
    Vector3 center() const { return (min + max) * 0.5f; }
    /// Half the size on each axis.
    Vector3 extents() const { return (max - min) * 0.5f; }
    /// Grows the box to hold a point.
    void Encapsulate(const Vector3& p) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    /// The box that holds this box after a transform (the eight corners, transformed).
    Aabb Transformed(const Matrix4x4& m) const;
};

/// One vertex of a mesh.
struct MeshVertex {
    Vector3 position;  ///< Metres, mesh space.
    Vector3 normal;    ///< Unit normal, mesh space.
    Vector2 uv;        ///< Texture coordinates.
};

/// The built-in shapes, numbered as game engines number them (cone added at the end).
enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5, Cone = 6 };

/// A triangle mesh shared between renderers. Triangles wind clockwise seen from the front (left-handed).
class Mesh {
public:
    /// An empty mesh.
    explicit Mesh(std::string name = "Mesh");
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// The mesh's name (primitives are named after their shape).
    const std::string& name() const { return _name; }
    /// Replaces the geometry; indices are triangles (three per face). Recomputes the bounds.
    void SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    /// Recomputes every vertex normal from the faces (smooth where vertices are shared).
    void RecalculateNormals();
    const std::vector<MeshVertex>& vertices() const { return _vertices; }
    const std::vector<uint32_t>& indices() const { return _indices; }
    /// Bounds in mesh space.
    const Aabb& bounds() const { return _bounds; }
    /// Number of triangles.
    size_t triangleCount() const { return _indices.size() / 3; }
    /// An id no other mesh of this run has (the GPU caches by it).
    uint64_t uniqueId() const { return _uniqueId; }
    /// Bumped on every geometry change.
    uint32_t version() const { return _version; }
    /// Bumped on every geometry change of any mesh: what caches several meshes' geometry rechecks their
    /// versions only after it moved.
    static uint64_t changeCount();

    /// The shared built-in mesh of a primitive shape (unit sizes: cube 1 m, sphere 1 m across, capsule and
    /// cylinder 2 m tall and 1 m across, cone 1 m tall, plane 10x10 m facing up, quad 1x1 m facing -Z).
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    /// A box of the given size centred on the origin.
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size);
    /// A UV sphere.
    static std::shared_ptr<Mesh> CreateSphere(float radius, int segments = 24, int rings = 16);
    /// A capsule along Y of the given total height.
    static std::shared_ptr<Mesh> CreateCapsule(float radius, float height, int segments = 20, int rings = 8);
    /// A capped cylinder along Y.
    static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int segments = 24);
    /// A capped cone along Y, base at -height/2, tip at +height/2.
    static std::shared_ptr<Mesh> CreateCone(float radius, float height, int segments = 24);
    /// A flat grid in the XZ plane facing +Y.
    static std::shared_ptr<Mesh> CreatePlane(float sizeX, float sizeZ, int subdivisions = 1);
    /// A unit quad in the XY plane facing -Z.
    static std::shared_ptr<Mesh> CreateQuad();

    /// Meshes freed since the last call (the GPU backend drops their buffers).
    static std::vector<uint64_t> TakeReleased();

private:
    void RecalculateBounds();

    std::string _name;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Aabb _bounds;
    uint64_t _uniqueId;
    uint32_t _version = 0;
};

}  // namespace Engine

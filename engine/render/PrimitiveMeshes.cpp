// The built-in primitive meshes. Every triangle is wound from its vertex normals, so shapes built here always
// face outwards whatever order the loops produce.
#include <array>
#include <cmath>

#include "engine/render/Mesh.h"

namespace Engine {

namespace {

// Builds each primitive as vertex and index arrays, then hands them to a new Mesh. The Create
// functions add vertices with outward normals, directly or through Ring and Cap, and join them
// with Tri, QuadFace or StitchRings, which refer to vertices by the index Add returned or by their
// order of adding. Tri settles the winding from those normals, so they must be right before any
// triangle is added. Finish empties the builder and comes last. Primitive sits on top and keeps
// one shared mesh per shape.
struct Builder {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> i;
    // Normals may come in at any non-zero length. Making them unit here also gives the three
    // corners equal weight when Tri sums them.
    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
        v.push_back({p, n.normalized(), uv});
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Front faces wind clockwise seen from outside: cross(b - a, c - a) points along the outward normal.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 n = v[a].normal + v[b].normal + v[c].normal;
        const Vector3 face = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
        // The test is on the squared cross product, so very small triangles go too: right-angled
        // legs of 1 mm give 1e-12 and stay, legs of 0.1 mm give 1e-16 and are dropped.
        if (face.sqrMagnitude() < 1e-14f) return;  // degenerate (a pole): nothing to draw
        // Swapping two corners reverses the winding, which turns the face to the side its normals
        // point to.
        if (Vector3::Dot(face, n) < 0) std::swap(b, c);
        i.insert(i.end(), {a, b, c});
    }
    // The corners must follow the outline, as the split runs along a to c. Where two neighbouring
    // corners meet at a pole, one half is dropped and the other still closes the surface.
    void QuadFace(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Moves both arrays out, so a builder makes one mesh.
        mesh->SetGeometry(std::move(v), std::move(i));
        return mesh;
    }
};

constexpr float kTau = 2.0f * Mathf::PI;

// A ring of vertices around Y at height y with radius r; normals given per ring by (nr outward, ny up).
void Ring(Builder& b, int segments, float y, float r, float nr, float ny, float vCoord) {
    // The inclusive end adds a vertex over the first one, 25 for 24 segments: the seam needs u = 0
    // on one side and u = 1 on the other, or the whole texture would be squeezed backwards into
    // the last segment.
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const float cx = std::cos(a), sz = std::sin(a);
        b.Add({cx * r, y, sz * r}, {cx * nr, ny, sz * nr},
              {static_cast<float>(s) / static_cast<float>(segments), vCoord});
    }
}

// Needs rings that were added back to back from first, each by Ring with this same segment count.
// Fewer than two rings make no faces.
void StitchRings(Builder& b, uint32_t first, int segments, int ringCount) {
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int s = 0; s < segments; ++s) {
            // With 24 segments the stride is 25, so ring 1, segment 2 starts at 27 and its quad is
            // 27, 28, 53, 52.
            const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            b.QuadFace(a, a + 1, a + 1 + stride, a + stride);
        }
}

// Adds its own rim instead of reusing the side's vertices: a shared vertex has one normal, which
// would shade the sharp edge as if it were round.
void Cap(Builder& b, int segments, float y, float r, float ny) {
    const uint32_t centre = b.Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    // Read after the centre was added, so it is the index of the first rim vertex.
    const uint32_t first = static_cast<uint32_t>(b.v.size());
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        b.Add({std::cos(a) * r, y, std::sin(a) * r}, {0, ny, 0},
              {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    // The same order serves top and bottom caps, since Tri flips whichever would face inwards.
    for (int s = 0; s < segments; ++s)
        b.Tri(centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>(s) + 1);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateBox(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    const std::array<Vector3, 6> normals = {Vector3::right(), Vector3::left(),    Vector3::up(),
                                            Vector3::down(),  Vector3::forward(), Vector3::back()};
    // Each face gets four vertices of its own, 24 in all, so that every side shades flat.
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        const Vector3 w = Vector3::Cross(n, u);
        // Scaling by the half size picks out the parts that matter: for size (2, 4, 6) the right
        // face has its centre at (1, 0, 0), du = (0, 2, 0) and dw = (0, 0, 3).
        const Vector3 c = Vector3::Scale(n, h);
        const Vector3 du = Vector3::Scale(u, h), dw = Vector3::Scale(w, h);
        const uint32_t a = b.Add(c - du - dw, n, {0, 0});
        const uint32_t bb = b.Add(c + du - dw, n, {1, 0});
        const uint32_t cc = b.Add(c + du + dw, n, {1, 1});
        const uint32_t d = b.Add(c - du + dw, n, {0, 1});
        b.QuadFace(a, bb, cc, d);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> Mesh::CreateSphere(float radius, int segments, int rings) {
    // Fewer than three segments or two rings would enclose no volume.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        // Runs from the bottom pole to the top: with 16 rings, r = 0 gives y = -1, r = 8 the
        // equator and r = 16 gives y = 1. On a unit sphere the position is also the normal, so the
        // same two values serve for both.
        const float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -std::cos(phi), rr = std::sin(phi);
        Ring(b, segments, y * radius, rr * radius, rr, y, static_cast<float>(r) / static_cast<float>(rings));
    }
    // The loop above is inclusive, so there is one more ring of vertices than bands between them.
    StitchRings(b, 0, segments, rings + 1);
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int segments, int rings) {
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    // Half the length of the straight part: height 2 and radius 0.5 leave 0.5. A height below
    // twice the radius gives 0, and the shape becomes a sphere of that radius, taller than asked.
    const float half = std::max(0.0f, height * 0.5f - radius);
    Builder b;
    int ringCount = 0;
    // Bottom hemisphere, then top hemisphere: one continuous strip of rings.
    for (int r = 0; r <= rings; ++r, ++ringCount) {
        const float phi = 0.5f * Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        const float y = -std::cos(phi), rr = std::sin(phi);
        Ring(b, segments, -half + y * radius, rr * radius, rr, y,
             0.25f * static_cast<float>(r) / static_cast<float>(rings));
    }
    // Starts at the equator again, half a straight part higher. Stitching the two equators
    // together makes the wall, so it needs no rings of its own and takes the texture from 0.25 to
    // 0.75.
    for (int r = 0; r <= rings; ++r, ++ringCount) {
        const float phi = 0.5f * Mathf::PI * (1.0f + static_cast<float>(r) / static_cast<float>(rings));
        const float y = -std::cos(phi), rr = std::sin(phi);
        Ring(b, segments, half + y * radius, rr * radius, rr, y,
             0.75f + 0.25f * static_cast<float>(r) / static_cast<float>(rings));
    }
    // The count covers both loops, 18 rings for the default 8, so the stitching runs unbroken
    // across the wall.
    StitchRings(b, 0, segments, ringCount);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const float h = height * 0.5f;
    // Normals point straight out with no vertical part, so the wall shades round while the caps
    // stay flat.
    Ring(b, segments, -h, radius, 1, 0, 0);
    Ring(b, segments, h, radius, 1, 0, 1);
    StitchRings(b, 0, segments, 2);
    Cap(b, segments, h, radius, 1);
    Cap(b, segments, -h, radius, -1);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::CreateCone(float radius, float height, int segments) {
    segments = std::max(3, segments);
    Builder b;
    const float h = height * 0.5f;
    // Side normals lean up by the slope so the cone shades smoothly around and flatly along its length.
    const float len = std::sqrt(height * height + radius * radius);
    // For height 4 and radius 3 the slope is 5 long, giving 0.8 outward and 0.6 up: a unit vector
    // square to the side.
    const float nr = height / len, ny = radius / len;
    const uint32_t base = static_cast<uint32_t>(b.v.size());
    Ring(b, segments, -h, radius, nr, ny, 0);
    for (int s = 0; s < segments; ++s) {
        // The tip has no single normal, so each segment gets its own tip vertex facing the middle
        // of that segment; with 24 segments the first points at 7.5 degrees.
        const float a = kTau * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
        const uint32_t tip = b.Add({0, h, 0}, {std::cos(a) * nr, ny, std::sin(a) * nr}, {0.5f, 1});
        b.Tri(base + static_cast<uint32_t>(s), base + static_cast<uint32_t>(s) + 1, tip);
    }
    Cap(b, segments, -h, radius, -1);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> Mesh::CreatePlane(float sizeX, float sizeZ, int subdivisions) {
    subdivisions = std::max(1, subdivisions);
    Builder b;
    // Vertices per side, one more than cells: 10 subdivisions make 11 x 11 = 121 vertices and 200
    // triangles.
    const auto n = static_cast<uint32_t>(subdivisions + 1);
    for (int z = 0; z <= subdivisions; ++z)
        for (int x = 0; x <= subdivisions; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(subdivisions);
            const float w = static_cast<float>(z) / static_cast<float>(subdivisions);
            b.Add({(u - 0.5f) * sizeX, 0, (w - 0.5f) * sizeZ}, Vector3::up(), {u, w});
        }
    for (uint32_t z = 0; z + 1 < n; ++z)
        for (uint32_t x = 0; x + 1 < n; ++x) {
            // Rows lie one after another along x: with n = 11, the cell at x = 2, z = 1 starts at
            // 13 and uses 13, 14, 25, 24.
            const uint32_t a = z * n + x;
            b.QuadFace(a, a + 1, a + 1 + n, a + n);
        }
    return b.Finish("Plane");
}

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    Builder b;
    const Vector3 n = Vector3::back();
    const uint32_t a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.QuadFace(a, c, d, e);
    return b.Finish("Quad");
}

// Builds a shape on first request and returns the same mesh from then on, so changing its geometry
// changes it for everyone who uses it. The cache holds a reference, which keeps the mesh alive
// when no renderer does.
std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value: a new shape needs a larger array as well as a case below,
    // otherwise the result is null.
    static std::array<std::shared_ptr<Mesh>, 7> cache;
    const auto index = static_cast<size_t>(type);
    // A negative value cast to the enum turns into a huge index and is caught here too.
    if (index >= cache.size()) return nullptr;
    if (!cache[index]) {
        switch (type) {
            case PrimitiveType::Sphere:
                cache[index] = CreateSphere(0.5f);
                break;
            case PrimitiveType::Capsule:
                cache[index] = CreateCapsule(0.5f, 2.0f);
                break;
            case PrimitiveType::Cylinder:
                cache[index] = CreateCylinder(0.5f, 2.0f);
                break;
            case PrimitiveType::Cube:
                cache[index] = CreateBox(Vector3::one());
                break;
            case PrimitiveType::Plane:
                // The third 10 is the subdivision count, which makes each cell one metre square.
                cache[index] = CreatePlane(10, 10, 10);
                break;
            case PrimitiveType::Quad:
                cache[index] = CreateQuad();
                break;
            case PrimitiveType::Cone:
                cache[index] = CreateCone(0.5f, 1.0f);
                break;
        }
    }
    return cache[index];
}

}  // namespace Engine

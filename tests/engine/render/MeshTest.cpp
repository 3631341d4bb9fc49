// Built-in primitives: sizes as documented, every face wound to face outwards (so back-face culling keeps
// the outside), and normals that agree with the faces.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace Engine;

namespace {

// Checks the built-in primitives and two small meshes made on the spot. Each Case pairs a
// primitive type with the bounding-box size it must have; the parameterized test measures the
// mesh, then walks its indices three at a time. The last test covers transformed bounds, index
// filtering, the version and recalculated normals.
struct Case {
    PrimitiveType type;
    Vector3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrimitiveTest, SizedAndWoundOutwards) {
    const auto mesh = Mesh::Primitive(GetParam().type);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh, Mesh::Primitive(GetParam().type)) << "primitives are shared";
    const Vector3 size = mesh->bounds().max - mesh->bounds().min;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
    ASSERT_GT(mesh->triangleCount(), 0u);
    const auto& v = mesh->vertices();
    const auto& idx = mesh->indices();
    const Vector3 centre = mesh->bounds().center();
    // Plane and Quad have no extent on one axis, so their centre lies in the surface and the
    // outward check has nothing to measure.
    const bool flat = GetParam().size.y == 0 || GetParam().size.z == 0;
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        const Vector3 face = Vector3::Cross(b - a, c - a);
        const Vector3 n = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        // Only the sign matters, so nothing is normalised. Being strict, it also rejects a
        // zero-area triangle, whose cross product is zero.
        ASSERT_GT(Vector3::Dot(face, n), 0.0f) << "triangle " << i / 3 << " winds against its normals";
        // Convex shapes: the front of every face looks away from the middle.
        if (!flat) {
            ASSERT_GE(Vector3::Dot(face, (a + b + c) / 3 - centre), -1e-5f)
                << "triangle " << i / 3 << " faces in";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    ::testing::Values(Case{PrimitiveType::Cube, {1, 1, 1}}, Case{PrimitiveType::Sphere, {1, 1, 1}},
                      Case{PrimitiveType::Capsule, {1, 2, 1}}, Case{PrimitiveType::Cylinder, {1, 2, 1}},
                      Case{PrimitiveType::Cone, {1, 1, 1}}, Case{PrimitiveType::Plane, {10, 0, 10}},
                      Case{PrimitiveType::Quad, {1, 1, 0}}));

TEST(MeshTest, BoundsFollowTransformsAndBadIndicesAreDropped) {
    const auto box = Mesh::CreateBox({2, 4, 6});
    const Aabb moved =
        box->bounds().Transformed(Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1}));
    // Half extents are 1, 2, 3; the quarter turn about y swaps x and z, giving x = 10 ± 3 and z up
    // to 1.
    EXPECT_NEAR(moved.min.x, 7, 1e-4f);
    EXPECT_NEAR(moved.max.x, 13, 1e-4f);
    EXPECT_NEAR(moved.max.z, 1, 1e-4f);
    Mesh m;
    const uint32_t v0 = m.version();
    // Of seven indices, 0 1 2 is kept, 0 1 99 reaches past three vertices, and 5 is left over.
    m.SetGeometry({{{0, 0, 0}, {}, {}}, {{1, 0, 0}, {}, {}}, {{0, 1, 0}, {}, {}}}, {0, 1, 2, 0, 1, 99, 5});
    EXPECT_EQ(m.indices().size(), 3u) << "faces reaching past the vertices and a partial face are dropped";
    EXPECT_NE(m.version(), v0);
    m.RecalculateNormals();
    // The triangle lies in the xy plane; either sign of z passes.
    EXPECT_NEAR(std::fabs(m.vertices()[0].normal.z), 1.0f, 1e-5f);
}

}  // namespace

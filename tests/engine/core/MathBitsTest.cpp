// The fast forms of the math operations give the same bits as their plain definitions: replays of whole
// fights depend on it.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "engine/core/Math.h"

using namespace Engine;

namespace {

/// The matrix product as written in any textbook: each element sums its four products from k = 0 up.
Matrix4x4 TextbookProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k][r] * b.m[c][k];
            out.m[c][r] = sum;
        }
    return out;
}

/// TRS as written out from the quaternion's rotation matrix, each column scaled by its axis' scale.
Matrix4x4 TextbookTRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    const Quaternion q = r.normalized();
    Matrix4x4 out;
    out.m[0][0] = (1 - 2 * (q.y * q.y + q.z * q.z)) * s.x;
    out.m[0][1] = (2 * (q.x * q.y + q.w * q.z)) * s.x;
    out.m[0][2] = (2 * (q.x * q.z - q.w * q.y)) * s.x;
    out.m[1][0] = (2 * (q.x * q.y - q.w * q.z)) * s.y;
    out.m[1][1] = (1 - 2 * (q.x * q.x + q.z * q.z)) * s.y;
    out.m[1][2] = (2 * (q.y * q.z + q.w * q.x)) * s.y;
    out.m[2][0] = (2 * (q.x * q.z + q.w * q.y)) * s.z;
    out.m[2][1] = (2 * (q.y * q.z - q.w * q.x)) * s.z;
    out.m[2][2] = (1 - 2 * (q.x * q.x + q.y * q.y)) * s.z;
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    return out;
}

Matrix4x4 Filled(float v) {
    Matrix4x4 out;
    for (auto& column : out.m)
        for (float& e : column)
            e = v;
    return out;
}

/// Matrices whose products round, overflow, underflow or meet signed zeros, infinities and NaNs, then
/// random ones: the four-wide product must match the plain one on every one of them.
std::vector<Matrix4x4> ProductCases() {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    std::vector<Matrix4x4> cases = {Matrix4x4::identity(), Filled(0.0f),  Filled(-0.0f),
                                    Filled(-1.0f),         Filled(3e38f), Filled(1e-39f)};
    Matrix4x4 specials = Filled(-0.0f);
    specials.m[0][1] = inf;
    specials.m[1][2] = -inf;
    specials.m[2][0] = nan;
    specials.m[3][3] = tiny;
    specials.m[3][0] = -2.5f;
    cases.push_back(specials);
    Matrix4x4 affine = Matrix4x4::TRS({1e6f, -3, 0.1f}, Quaternion::Euler(10, 200, -33), {1, -2, 1e-3f});
    cases.push_back(affine);
    affine.m[3][1] = inf;  // a parent placed at infinity: its translation meets the zeros of the child's
    cases.push_back(affine);
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int round = 0; round < 200; ++round) {
        Matrix4x4 m;
        for (auto& column : m.m)
            for (float& e : column)
                e = std::ldexp(unit(gen), exponent(gen));
        cases.push_back(m);
    }
    return cases;
}

TEST(MathBitsTest, EulerIsTheProductOfItsThreeAxisTurns) {
    const std::vector<Vector3> angles = {{0, 0, 0},      {-0.0f, 0, -0.0f},   {10, 20, 30}, {-45, 90, -180},
                                         {359, -721, 5}, {0.001f, -1e-4f, 0}, {2.5f, 0, 0}, {0, 0, -3}};
    for (const Vector3& e : angles) {
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(BitwiseEqual(Quaternion::Euler(e.x, e.y, e.z), expected))
            << e.x << "," << e.y << "," << e.z;
    }
}

TEST(MathBitsTest, TheMatrixProductSumsInTheTextbookOrder) {
    std::mt19937 gen(7);
    auto range = [&gen](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); };
    for (int round = 0; round < 50; ++round) {
        Matrix4x4 a, b;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                a.m[c][r] = range(-100.0f, 100.0f);
                b.m[c][r] = range(-1.0f, 1.0f) * (r == c ? 1.0f : 1e-3f);
            }
        EXPECT_TRUE(BitwiseEqual(a * b, TextbookProduct(a, b))) << round;
        const Matrix4x4 trs =
            Matrix4x4::TRS({range(-5.0f, 5.0f), 1, 2}, Quaternion::Euler(17, 33, -61), {1.5f, 0.5f, 2});
        EXPECT_TRUE(BitwiseEqual(a * trs, TextbookProduct(a, trs))) << round;
    }
}

TEST(MathBitsTest, TheFourWideProductsMatchThePlainOneToTheBit) {
    const std::vector<Matrix4x4> cases = ProductCases();
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = 0; j < cases.size(); j += (i < 12 ? 1 : 17)) {
            const Matrix4x4& a = cases[i];
            const Matrix4x4& b = cases[j];
            EXPECT_TRUE(BitwiseEqual(a * b, TextbookProduct(a, b))) << i << " x " << j;
            // The same right-hand side cut to a TRS shape: its upper 3x3 and translation, the rest 0 and 1.
            float rs[3][3];
            for (int c = 0; c < 3; ++c)
                for (int r = 0; r < 3; ++r)
                    rs[c][r] = b.m[c][r];
            const Vector3 t{b.m[3][0], b.m[3][1], b.m[3][2]};
            const Matrix4x4 trs = Matrix4x4::TRS(t, rs);
            EXPECT_TRUE(BitwiseEqual(a.TimesTRS(t, rs), TextbookProduct(a, trs))) << i << " x trs " << j;
        }
}

TEST(MathBitsTest, TRSFromItsKeptRotationScaleBlockIsTheTextbookTRS) {
    struct Pose {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    };
    const std::vector<Pose> poses = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {{-0.0f, 1, -0.0f}, {0, 0, 0, -1}, {-0.0f, 1, 2}},
        {{1.5f, -2, 3.25f}, Quaternion::Euler(10, 20, 30), {1.1f, 0.9f, 1.3f}},
        {{1e7f, 0, -1e-7f}, {0.5f, 0.5f, 0.5f, 0.5f}, {-1, 1, -1}},
        {{0, 0, 0}, {1e-20f, 0, 0, 1e-20f}, {3, 3, 3}},  // too short to normalise: identity
        {{2, 2, 2}, {3, -4, 12, 84}, {0.25f, 4, 1}},     // far from unit length
    };
    for (size_t i = 0; i < poses.size(); ++i) {
        const Pose& p = poses[i];
        const Matrix4x4 expected = TextbookTRS(p.t, p.r, p.s);
        EXPECT_TRUE(BitwiseEqual(Matrix4x4::TRS(p.t, p.r, p.s), expected)) << i;
        float rs[3][3];
        Matrix4x4::RotationScale(p.r, p.s, rs);
        EXPECT_TRUE(BitwiseEqual(Matrix4x4::TRS(p.t, rs), expected)) << i;
    }
}

}  // namespace

// The fast forms of the math operations give the same bits as their plain definitions: replays of whole
// fights depend on it.
#include <gtest/gtest.h>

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

}  // namespace

// Vector, quaternion, colour and matrix types in the left-handed, Y-up, metre convention the game's data
// is authored in (X right, Y up, Z forward; rotations in degrees at the API, radians inside).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace Engine {

/// Scalar helpers in the style game code expects.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
/// Clamps to [lo, hi].
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
/// Clamps to [0, 1].
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
/// Linear interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Linear interpolation without clamping.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where v lies between a and b, clamped to [0, 1].
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
/// Moves current toward target by at most maxDelta.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
/// Critically damped spring toward target; velocity is carried between calls. Times in seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Shortest signed difference of two angles in degrees.
float DeltaAngle(float current, float target);
/// Whether two floats are equal within a relative tolerance.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
/// Smooth 2D gradient noise in [0, 1] (classic Perlin), used for camera shake.
float PerlinNoise(float x, float y);
}  // namespace Mathf

/// Whether two plain values hold the same bits. Unlike ==, it tells -0 from 0 and matches a NaN with itself:
/// the test for skipping work whose result would come out the same to the bit.
template <typename T>
inline bool BitwiseEqual(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "BitwiseEqual compares plain values");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// A 2D vector (screen points, UI sizes, joystick values).
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;
    /// Length of the vector.
    float magnitude() const { return std::sqrt(x * x + y * y); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction, or zero.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    /// Component-wise product.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return a + (b - a) * t;
    }
    /// Clamps the length to maxLength.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

/// A 3D vector in metres (positions), metres per second (velocities) or degrees (Euler angles).
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    /// Length of the vector.
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Squared length.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction, or zero for a tiny vector.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    /// Drops the Z component.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    /// Unsigned angle between two vectors in degrees.
    static float Angle(const Vector3& from, const Vector3& to);
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    /// Critically damped spring toward target per component.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float deltaTime);
};
constexpr Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}

/// A 4D vector (homogeneous points, shader parameters).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector3 xyz() const { return {x, y, z}; }
    constexpr bool operator==(const Vector4&) const = default;
};

/// A unit quaternion rotation (x, y, z imaginary, w real).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    /// Rotation by Euler angles in degrees, applied Z first, then X, then Y (the usual game-engine order).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    /// Rotation of angleDeg degrees about axis.
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    /// Rotation whose forward (+Z) looks along forward with the given up hint.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    /// The rotation that turns from onto to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Spherical interpolation along the shortest arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    /// Normalised linear interpolation along the shortest arc.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from toward to by at most maxDegrees.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    /// Euler angles in degrees in [0, 360), the inverse of Euler().
    Vector3 eulerAngles() const;
    /// The unit quaternion of the same rotation, or identity for a near-zero one.
    Quaternion normalized() const {
        const float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n < 1e-12f) return identity();
        return {x / n, y / n, z / n, w / n};
    }
    /// Angle in degrees and unit axis of this rotation.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    /// Rotates a vector.
    Vector3 operator*(const Vector3& v) const {
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr bool operator==(const Quaternion&) const = default;
};

/// A linear RGBA colour with components in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(const Color& a, const Color& b, float t);
    /// Parses "#RRGGBB" or "#RRGGBBAA"; false on a malformed text.
    static bool FromHex(const char* text, Color& out);
    /// Packs to 8-bit RGBA (R in the low byte).
    uint32_t ToRGBA8() const;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

/// A column-major 4x4 matrix (m[column][row]), the layout GL expects.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Matrix4x4 identity() { return {}; }
    /// Translation, rotation and scale.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    /// The upper-left 3x3 of TRS (rotation times scale, out[column][row]): the part that holds while only the
    /// translation changes.
    static void RotationScale(const Quaternion& r, const Vector3& s, float out[3][3]);
    /// TRS from its translation and its RotationScale block, to the bit.
    static Matrix4x4 TRS(const Vector3& t, const float rs[3][3]);
    /// *this * TRS(t, rs), to the bit, without building the right-hand matrix.
    Matrix4x4 TimesTRS(const Vector3& t, const float rs[3][3]) const;
    /// Perspective projection for a right-handed GL clip space from our left-handed view space.
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    /// Orthographic projection; size is half the view height.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(const Vector4& v) const;
    /// Transforms a point (w = 1).
    Vector3 MultiplyPoint(const Vector3& p) const;
    /// Transforms a direction (w = 0).
    Vector3 MultiplyVector(const Vector3& v) const;
    /// General inverse; identity when singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    const float* data() const { return &m[0][0]; }
};

// The per-object matrix operations, inline: every transform, renderer and interface element calls them each
// frame. Each sum runs in the same order as the plain textbook loop, so the results are the same to the bit.

inline void Matrix4x4::RotationScale(const Quaternion& r, const Vector3& s, float out[3][3]) {
    const Quaternion q = r.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    out[0][0] = (1 - 2 * (yy + zz)) * s.x;
    out[0][1] = (2 * (xy + wz)) * s.x;
    out[0][2] = (2 * (xz - wy)) * s.x;
    out[1][0] = (2 * (xy - wz)) * s.y;
    out[1][1] = (1 - 2 * (xx + zz)) * s.y;
    out[1][2] = (2 * (yz + wx)) * s.y;
    out[2][0] = (2 * (xz + wy)) * s.z;
    out[2][1] = (2 * (yz - wx)) * s.z;
    out[2][2] = (1 - 2 * (xx + yy)) * s.z;
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& t, const float rs[3][3]) {
    Matrix4x4 out;
    for (int c = 0; c < 3; ++c) {
        out.m[c][0] = rs[c][0];
        out.m[c][1] = rs[c][1];
        out.m[c][2] = rs[c][2];
        out.m[c][3] = 0;
    }
    out.m[3][0] = t.x;
    out.m[3][1] = t.y;
    out.m[3][2] = t.z;
    out.m[3][3] = 1;
    return out;
}

inline Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
    float rs[3][3];
    RotationScale(r, s, rs);
    return TRS(t, rs);
}

#if defined(__SSE2__)
// Four rows at once: lane r of a column gets the same multiplications and additions, in the same order and
// with the same single-precision rounding, as element r of the plain loop below, so the bits are the same.
// The sums start from zero as the loop's do (0 + -0 is +0, so that addition is not dropped).
namespace MatrixDetail {
inline __m128 Column(const __m128 a[4], float b0, float b1, float b2, float b3) {
    __m128 col = _mm_setzero_ps();
    col = _mm_add_ps(col, _mm_mul_ps(a[0], _mm_set1_ps(b0)));
    col = _mm_add_ps(col, _mm_mul_ps(a[1], _mm_set1_ps(b1)));
    col = _mm_add_ps(col, _mm_mul_ps(a[2], _mm_set1_ps(b2)));
    return _mm_add_ps(col, _mm_mul_ps(a[3], _mm_set1_ps(b3)));
}
inline void Columns(const Matrix4x4& m, __m128 out[4]) {
    for (int k = 0; k < 4; ++k)
        out[k] = _mm_loadu_ps(m.m[k]);
}
}  // namespace MatrixDetail

inline Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    __m128 a[4];
    MatrixDetail::Columns(*this, a);
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        _mm_storeu_ps(out.m[c], MatrixDetail::Column(a, o.m[c][0], o.m[c][1], o.m[c][2], o.m[c][3]));
    return out;
}

inline Matrix4x4 Matrix4x4::TimesTRS(const Vector3& t, const float rs[3][3]) const {
    __m128 a[4];
    MatrixDetail::Columns(*this, a);
    Matrix4x4 out;
    for (int c = 0; c < 3; ++c)
        _mm_storeu_ps(out.m[c], MatrixDetail::Column(a, rs[c][0], rs[c][1], rs[c][2], 0.0f));
    _mm_storeu_ps(out.m[3], MatrixDetail::Column(a, t.x, t.y, t.z, 1.0f));
    return out;
}
#else
inline Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Column by column, accumulating whole columns so the compiler can use vector lanes; each element still
    // sums its four products from k = 0 up, starting from zero.
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c) {
        float col[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            const float b = o.m[c][k];
            for (int r = 0; r < 4; ++r)
                col[r] += m[k][r] * b;
        }
        for (int r = 0; r < 4; ++r)
            out.m[c][r] = col[r];
    }
    return out;
}

inline Matrix4x4 Matrix4x4::TimesTRS(const Vector3& t, const float rs[3][3]) const {
    return *this * TRS(t, rs);
}
#endif

inline Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

inline Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    if (std::fabs(r.w) > 1e-12f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
    return r.xyz();
}

inline Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return (*this * Vector4(v, 0.0f)).xyz();
}

/// A rectangle by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine

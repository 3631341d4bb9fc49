// The frustum test, one box at a time and four at a time. A box is dropped by the first plane its farthest
// corner along the plane's normal lies behind; which corner that is depends only on the normal's signs, so
// for the four-wide test each plane picks its three coordinate arrays once.
#include "engine/render/FrustumCull.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

void FrustumPlanes(const Matrix4x4& m, FrustumPlane out[6]) {
    auto row = [&](int r) { return Vector4(m.m[0][r], m.m[1][r], m.m[2][r], m.m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vector4 p[6] = {{r3.x + r0.x, r3.y + r0.y, r3.z + r0.z, r3.w + r0.w},
                          {r3.x - r0.x, r3.y - r0.y, r3.z - r0.z, r3.w - r0.w},
                          {r3.x + r1.x, r3.y + r1.y, r3.z + r1.z, r3.w + r1.w},
                          {r3.x - r1.x, r3.y - r1.y, r3.z - r1.z, r3.w - r1.w},
                          {r3.x + r2.x, r3.y + r2.y, r3.z + r2.z, r3.w + r2.w},
                          {r3.x - r2.x, r3.y - r2.y, r3.z - r2.z, r3.w - r2.w}};
    for (int i = 0; i < 6; ++i)
        out[i] = {{p[i].x, p[i].y, p[i].z}, p[i].w};
}

bool FrustumVisible(const FrustumPlane planes[6], const Aabb& box) {
    for (int i = 0; i < 6; ++i) {
        const Vector3& n = planes[i].n;
        const Vector3 far{n.x >= 0 ? box.max.x : box.min.x, n.y >= 0 ? box.max.y : box.min.y,
                          n.z >= 0 ? box.max.z : box.min.z};
        if (Vector3::Dot(n, far) + planes[i].d < 0) return false;
    }
    return true;
}

void CullBoxes::Add() {
    for (auto& c : _c)
        c.push_back(0.0f);
}

void CullBoxes::Remove(size_t slot) {
    for (auto& c : _c) {
        c[slot] = c.back();
        c.pop_back();
    }
}

void CullBoxes::Set(size_t slot, const Aabb& box) {
    _c[0][slot] = box.min.x;
    _c[1][slot] = box.min.y;
    _c[2][slot] = box.min.z;
    _c[3][slot] = box.max.x;
    _c[4][slot] = box.max.y;
    _c[5][slot] = box.max.z;
}

Aabb CullBoxes::Get(size_t slot) const {
    return {{_c[0][slot], _c[1][slot], _c[2][slot]}, {_c[3][slot], _c[4][slot], _c[5][slot]}};
}

void CullBoxes::Test(const FrustumPlane planes[6], uint8_t* inside) const {
    const size_t n = size();
    size_t i = 0;
#if defined(__SSE2__)
    // Per plane, the arrays of its farthest corner's coordinates, as FrustumVisible picks them.
    const float* far[6][3];
    __m128 nx[6], ny[6], nz[6], d[6];
    for (int p = 0; p < 6; ++p) {
        const Vector3& pn = planes[p].n;
        far[p][0] = (pn.x >= 0 ? _c[3] : _c[0]).data();
        far[p][1] = (pn.y >= 0 ? _c[4] : _c[1]).data();
        far[p][2] = (pn.z >= 0 ? _c[5] : _c[2]).data();
        nx[p] = _mm_set1_ps(pn.x);
        ny[p] = _mm_set1_ps(pn.y);
        nz[p] = _mm_set1_ps(pn.z);
        d[p] = _mm_set1_ps(planes[p].d);
    }
    const __m128 zero = _mm_setzero_ps();
    for (; i + 4 <= n; i += 4) {
        __m128 behind = zero;
        for (int p = 0; p < 6; ++p) {
            // (x * fx + y * fy) + z * fz, then + d: Vector3::Dot's order, so the sums round alike.
            const __m128 dot = _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx[p], _mm_loadu_ps(far[p][0] + i)),
                                                     _mm_mul_ps(ny[p], _mm_loadu_ps(far[p][1] + i))),
                                          _mm_mul_ps(nz[p], _mm_loadu_ps(far[p][2] + i)));
            behind = _mm_or_ps(behind, _mm_cmplt_ps(_mm_add_ps(dot, d[p]), zero));
            // Neighbouring slots are mostly parts of one body, dropped by the same plane.
            if (_mm_movemask_ps(behind) == 15) break;
        }
        const int bits = _mm_movemask_ps(behind);
        for (int k = 0; k < 4; ++k)
            inside[i + static_cast<size_t>(k)] = (bits >> k & 1) ? 0 : 1;
    }
#endif
    for (; i < n; ++i)
        inside[i] = FrustumVisible(planes, Get(i)) ? 1 : 0;
}

}  // namespace Engine

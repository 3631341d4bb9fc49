// Image meshes: simple quads, nine slices and the three fill shapes. Radial fills sweep in the rectangle's
// normalised square, so an eighth of a turn from the top always reaches a corner, as artists expect.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Builds the mesh of an image as one quad, up to nine slices, or a partly filled shape.
// PopulateMesh picks the shape from the image type and hands over to Sliced, FilledLinear or
// FilledRadial; the fills use UvAt to find the texture point under each vertex, so a partial fill
// uncovers the picture instead of squeezing it. Setters only mark the mesh dirty, and the building
// happens when the mesh is next asked for.
Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p) {
    // Position becomes a 0 to 1 fraction of the rectangle, then a point in the sprite's part of
    // the texture. For a rectangle from 0 to 200 and uv from 0.5 to 0.75, x = 50 gives 0.25 and
    // then 0.5625. An empty side gives 0 rather than a division by zero.
    const float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    const float v = r.height > 0 ? (p.y - r.y) / r.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

}  // namespace

void Image::SetFillAmount(float v) {
    // Clamped before the comparison, so going from 1 to 1.5 rebuilds nothing.
    const float f = Mathf::Clamp01(v);
    if (std::memcmp(&f, &_fillAmount, sizeof f) != 0) SetMeshDirty();
    _fillAmount = f;
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && _sprite)
        rt->SetSizeDelta({static_cast<float>(_sprite->width()), static_cast<float>(_sprite->height())});
}

void Image::PopulateMesh(UiMesh& mesh, float) {
    mesh.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.texture = _sprite ? _sprite->texture() : 0;
    switch (_type) {
        case ImageType::Sliced:
            if (_sprite && (_sprite->border().x > 0 || _sprite->border().y > 0 || _sprite->border().z > 0 ||
                            _sprite->border().w > 0)) {
                Sliced(mesh, r);
                return;
            }
            // Without a sprite or any border there is nothing to slice, and the image is drawn as
            // a simple quad.
            break;
        case ImageType::Filled:
            if (_fillAmount <= 0) return;
            if (_fillMethod == FillMethod::Radial360)
                FilledRadial(mesh, r);
            else
                FilledLinear(mesh, r);
            return;
        case ImageType::Simple:
            break;
    }
    const Rect uv = _sprite ? _sprite->uv() : Rect{0, 0, 1, 1};
    mesh.AddQuad({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()},
                 color());
}

// Needs a sprite, which PopulateMesh checks before calling. The border holds left, bottom, right
// and top in x, y, z and w.
void Image::Sliced(UiMesh& mesh, const Rect& r) const {
    const Vector4& b = _sprite->border();
    const Rect uv = _sprite->uv();
    const float sw = static_cast<float>(std::max(1, _sprite->width())),
                sh = static_cast<float>(std::max(1, _sprite->height()));
    // Borders shrink together when the rectangle is smaller than both borders.
    const float kx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    // Bottom and top borders of 20 each in a rectangle 30 high give 30 / 40 = 0.75, so each
    // becomes 15 and the middle row vanishes.
    const float ky = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.xMin(), r.xMin() + b.x * kx, r.xMax() - b.z * kx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y * ky, r.yMax() - b.w * ky, r.yMax()};
    // Texture cuts use the full border even when the drawn one shrank, so corners are scaled down,
    // not cropped.
    const float us[4] = {uv.xMin(), uv.xMin() + uv.width * b.x / sw, uv.xMax() - uv.width * b.z / sw,
                         uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + uv.height * b.y / sh, uv.yMax() - uv.height * b.w / sh,
                         uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !_fillCenter) continue;
            // Drops slices with no area, left by a zero border or by borders that fill the whole
            // side.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                         color());
        }
}

void Image::FilledLinear(UiMesh& mesh, const Rect& r) const {
    Rect part = r;
    const float f = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal) {
        part.width = r.width * f;
        // The strip moves to the far edge: a quarter fill of a 200 wide rectangle is 50 wide and
        // starts at xMax - 50.
        if (_fillOrigin == static_cast<int>(OriginHorizontal::Right)) part.x = r.xMax() - part.width;
    } else {
        part.height = r.height * f;
        if (_fillOrigin == static_cast<int>(OriginVertical::Top)) part.y = r.yMax() - part.height;
    }
    const Rect uv = _sprite ? _sprite->uv() : Rect{0, 0, 1, 1};
    const Vector2 lo{part.xMin(), part.yMin()}, hi{part.xMax(), part.yMax()};
    mesh.AddQuad(lo, hi, UvAt(r, uv, lo), UvAt(r, uv, hi), color());
}

void Image::FilledRadial(UiMesh& mesh, const Rect& r) const {
    const Rect uv = _sprite ? _sprite->uv() : Rect{0, 0, 1, 1};
    const Vector2 centre = r.center();
    const Vector2 half{r.width * 0.5f, r.height * 0.5f};
    // Start angle in degrees by origin: bottom, right, top, left.
    static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[std::clamp(_fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill sweeps through negative degrees.
    const float sweep = 360.0f * _fillAmount * (_fillClockwise ? -1.0f : 1.0f);
    auto boundary = [&](float deg) {
        const float a = deg * Mathf::Deg2Rad;
        const float cx = std::cos(a), sy = std::sin(a);
        // Stretches the direction until its longer component is 1. At 45 degrees both are about
        // 0.707, k is about 1.414 and the point lands on the corner (1, 1), before scaling by the
        // half size.
        const float k = 1.0f / std::max(std::fabs(cx), std::fabs(sy));  // onto the unit square's edge
        return Vector2{centre.x + cx * k * half.x, centre.y + sy * k * half.y};
    };
    // Boundary points: the start, every square corner the sweep passes, the end.
    std::vector<float> angles{start};
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const float end = start + sweep;
    // Corners lie at 45 degrees plus multiples of 90. From the top (90) this gives 45; a clockwise
    // quarter ends at 0, so the angles become 90, 45, 0 and make two triangles.
    float corner = 45.0f + 90.0f * std::floor((start - 45.0f) / 90.0f);  // the corner at or below start
    if (dir > 0)
        corner += 90.0f;
    else if (corner >= start)
        corner -= 90.0f;
    for (int i = 0; i < 5; ++i, corner += 90.0f * dir) {
        // A corner exactly at the end is left out because the end is added below; both would give
        // a triangle with no area.
        if ((dir > 0 && corner >= end) || (dir < 0 && corner <= end)) break;
        if (corner != start) angles.push_back(corner);
    }
    angles.push_back(end);
    const UiMeshVertex c{centre, UvAt(r, uv, centre), color()};
    // Each neighbouring pair of angles forms a triangle with the centre. The corners must be among
    // them, or a straight edge would cut them off.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 p0 = boundary(angles[i]), p1 = boundary(angles[i + 1]);
        mesh.AddTriangle(c, {p0, UvAt(r, uv, p0), color()}, {p1, UvAt(r, uv, p1), color()});
    }
}

}  // namespace Engine

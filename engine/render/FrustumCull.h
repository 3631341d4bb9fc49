// Frustum culling: a view's six clip planes and the test of world boxes against them. The boxes of all the
// scene's renderers are kept one coordinate per array, so a frame tests four boxes per instruction and reads
// them in order; the four-wide test makes the same float operations in the same order as the one-box test,
// so both keep and drop exactly the same boxes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// A clip plane: a point p is on its inner side while Dot(n, p) + d is not negative.
struct FrustumPlane {
    Vector3 n;  ///< Inward normal (not unit length).
    float d;    ///< Offset.
};

/// The six clip planes of a view-projection matrix (pointing inwards).
void FrustumPlanes(const Matrix4x4& m, FrustumPlane out[6]);

/// Whether a box reaches the inner side of all six planes.
bool FrustumVisible(const FrustumPlane planes[6], const Aabb& box);

/// World boxes by slot, stored coordinate by coordinate; the owner keeps its slots in step (Add appends,
/// Remove moves the last box into the freed slot, as the enabled lists do).
class CullBoxes {
public:
    /// Number of slots.
    size_t size() const { return _c[0].size(); }
    /// Appends a slot holding an empty box at the origin.
    void Add();
    /// Removes a slot by moving the last box into it.
    void Remove(size_t slot);
    /// Replaces the box in a slot.
    void Set(size_t slot, const Aabb& box);
    /// The box in a slot.
    Aabb Get(size_t slot) const;
    /// inside[i] becomes 1 for every slot whose box FrustumVisible keeps, else 0 (size() bytes).
    void Test(const FrustumPlane planes[6], uint8_t* inside) const;

private:
    std::vector<float> _c[6];  // min x, y, z, then max x, y, z
};

}  // namespace Engine

// The frustum test of kept boxes, four at a time, against the one-box test: for every box, in every place of
// a group of four and in the odd slots after the last full group, both must keep and drop the same boxes,
// boxes that only touch a plane and boxes with a NaN corner included. A known view checks the one-box test
// itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/FrustumCull.h"

using namespace Engine;

namespace {

/// A camera at the origin looking along +Z with a 90-degree square view from 1 m to 100 m, or the same
/// camera turned to look along +X (then planes are parallel to the Z axis instead of the X axis).
struct View {
    explicit View(bool alongX = false) {
        Matrix4x4 turn;  // exactly: view x = -world z, view z = world x
        if (alongX) {
            turn.m[0][0] = turn.m[2][2] = 0;
            turn.m[0][2] = 1;
            turn.m[2][0] = -1;
        }
        FrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100) * turn, planes);
    }
    FrustumPlane planes[6];
};

Aabb Box(Vector3 centre, float half) {
    return {centre - Vector3::one() * half, centre + Vector3::one() * half};
}

struct BoxCase {
    const char* name;
    Aabb box;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Boxes in view, beyond each plane, across planes, and exactly on the planes the view's test can say exactly.
const BoxCase kBoxes[] = {
    {"Ahead", Box({0, 0, 10}, 1)},
    {"Behind", Box({0, 0, -10}, 1)},
    {"TooNear", Box({0, 0, 0.5f}, 0.25f)},
    {"TooFar", Box({0, 0, 150}, 1)},
    {"Left", Box({-30, 0, 10}, 1)},
    {"Right", Box({30, 0, 10}, 1)},
    {"Below", Box({0, -30, 10}, 1)},
    {"Above", Box({0, 30, 10}, 1)},
    {"AcrossTheLeftEdge", Box({-10, 0, 10}, 1)},
    {"AcrossTheFarPlane", Box({0, 0, 100}, 2)},
    {"AroundTheCamera", Box({0, 0, 0}, 200)},
    {"BehindAndBeside", Box({-30, 30, -10}, 1)},
    {"Flat", {{-1, 0, 5}, {1, 0, 5}}},
    {"Point", {{0, 0, 5}, {0, 0, 5}}},
    {"NegativeZeroCorner", {{-0.0f, -0.0f, 2}, {-0.0f, -0.0f, 2}}},
    {"NaNCorner", {{kNaN, 0, 5}, {kNaN, 1, 6}}},
    {"NaNBehind", {{kNaN, 0, -6}, {kNaN, 1, -5}}},
    {"Huge", {{-1e30f, -1e30f, -1e30f}, {1e30f, 1e30f, 1e30f}}},
    // Beside the view, with one infinite side along an axis some planes are parallel to: whether the test
    // reads that side (zero times infinity) depends on which corner it takes for a zero normal component.
    {"LeftReachingUpForever", {{-30, 0, 10}, {-28, kInf, 12}}},
    {"LeftReachingDownForever", {{-30, -kInf, 10}, {-28, 0, 12}}},
    {"RightReachingBackForever", {{30, 0, -kInf}, {32, 1, 12}}},
    {"NaNLowCorner", {{kNaN, kNaN, kNaN}, {1, 1, 12}}},
    {"AboveReachingLeftForever", {{-kInf, 30, 10}, {0, 32, 12}}},
    {"AboveReachingRightForever", {{0, 30, 10}, {kInf, 32, 12}}},
    {"AheadReachingBackForever", {{-1, -1, -kInf}, {1, 1, 12}}},
    {"AheadReachingOnForever", {{-1, -1, 5}, {1, 1, kInf}}},
    {"AboveTheTurnedViewReachingOnForever", {{10, 30, 0}, {12, 32, kInf}}},
    {"AboveTheTurnedViewReachingBackForever", {{10, 30, -kInf}, {12, 32, 0}}},
};

TEST(FrustumCullTest, TheViewKeepsWhatIsInItAndDropsWhatIsBeyondAPlane) {
    const View v;
    // A NaN coordinate makes every plane's sum NaN, which is never behind: such a box is always drawn.
    const char* kept[] = {"Ahead",
                          "AcrossTheLeftEdge",
                          "AcrossTheFarPlane",
                          "AroundTheCamera",
                          "Flat",
                          "Point",
                          "NaNCorner",
                          "NaNBehind",
                          "Huge"};
    const char* dropped[] = {"Behind", "TooNear", "TooFar", "Left",
                             "Right",  "Below",   "Above",  "BehindAndBeside"};
    auto find = [](const char* name) {
        for (const BoxCase& c : kBoxes)
            if (std::string(c.name) == name) return c.box;
        ADD_FAILURE() << "no case " << name;
        return Aabb{};
    };
    for (const char* name : kept)
        EXPECT_TRUE(FrustumVisible(v.planes, find(name))) << name;
    for (const char* name : dropped)
        EXPECT_FALSE(FrustumVisible(v.planes, find(name))) << name;
}

TEST(FrustumCullTest, KeptBoxesAreCulledAsOneByOneInEveryPlaceOfAGroup) {
    const size_t n = std::size(kBoxes);
    // Every box in every slot of lists of 1 to 9 boxes (full groups of four, and the slots after them),
    // among neighbours that are kept and dropped alike, in both views.
    for (const View& v : {View(false), View(true)})
        for (size_t count = 1; count <= 9; ++count)
            for (size_t start = 0; start < n; ++start) {
                CullBoxes boxes;
                std::vector<Aabb> placed;
                for (size_t i = 0; i < count; ++i) {
                    boxes.Add();
                    placed.push_back(kBoxes[(start + i) % n].box);
                    boxes.Set(i, placed.back());
                }
                std::vector<uint8_t> inside(count, 7);
                boxes.Test(v.planes, inside.data());
                for (size_t i = 0; i < count; ++i)
                    EXPECT_EQ(inside[i], FrustumVisible(v.planes, placed[i]) ? 1 : 0)
                        << kBoxes[(start + i) % n].name << " in slot " << i << " of " << count;
            }
}

TEST(FrustumCullTest, BoxesExactlyOnAPlaneAreKeptAsOneByOne) {
    // An orthographic view from -1 to 1 on every axis: planes whose sums come out exactly zero on its faces,
    // so a box that only touches a face is decided by the sign of an exact zero.
    FrustumPlane planes[6];
    FrustumPlanes(Matrix4x4::Ortho(-1, 1, -1, 1, -1, 1), planes);
    const std::vector<Aabb> touching = {
        {{1, 0, 0}, {2, 0.5f, 0.5f}},       {{-2, 0, 0}, {-1, 0.5f, 0.5f}}, {{0, 1, 0}, {0.5f, 3, 0.5f}},
        {{0, -3, 0}, {0.5f, -1, 0.5f}},     {{1.0001f, 0, 0}, {2, 1, 1}},   {{0, 0, 0}, {0, 0, 0}},
        {{-0.0f, -0.0f, -0.0f}, {0, 0, 0}}, {{-1, -1, -1}, {1, 1, 1}},
    };
    CullBoxes boxes;
    for (size_t i = 0; i < touching.size(); ++i) {
        boxes.Add();
        boxes.Set(i, touching[i]);
    }
    std::vector<uint8_t> inside(touching.size());
    boxes.Test(planes, inside.data());
    for (size_t i = 0; i < touching.size(); ++i)
        EXPECT_EQ(inside[i], FrustumVisible(planes, touching[i]) ? 1 : 0) << "box " << i;
    EXPECT_TRUE(FrustumVisible(planes, touching[0])) << "a box touching a face is in view";
    EXPECT_FALSE(FrustumVisible(planes, touching[4])) << "a box just beside a face is not";
}

TEST(FrustumCullTest, SumsRoundAsOneByOne) {
    // Planes along (1, 1, 1) through the origin and corners whose three products cancel but for rounding:
    // added left to right, (1e8 - 1e8) - 1 is behind, while 1e8 + (-1e8 - 1) rounds to zero and is not.
    FrustumPlane planes[6];
    for (FrustumPlane& p : planes)
        p = {{1, 1, 1}, 0};
    const std::vector<Vector3> corners = {{1e8f, -1e8f, -1}, {-1e8f, 1e8f, -1}, {-1, 1e8f, -1e8f},
                                          {1e8f, -1e8f, 1},  {1e8f, -1, -1e8f}, {3e7f, -3e7f, -0.5f}};
    CullBoxes boxes;
    for (size_t i = 0; i < corners.size(); ++i) {
        boxes.Add();
        boxes.Set(i, {corners[i] - Vector3::one() * 1e9f, corners[i]});
    }
    std::vector<uint8_t> inside(corners.size());
    boxes.Test(planes, inside.data());
    for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_EQ(inside[i], FrustumVisible(planes, boxes.Get(i)) ? 1 : 0) << "corner " << i;
    EXPECT_FALSE(FrustumVisible(planes, boxes.Get(0)));
}

TEST(FrustumCullTest, RemovingASlotMovesTheLastBoxIntoIt) {
    const View v;
    CullBoxes boxes;
    const Aabb order[] = {Box({0, 0, 10}, 1), Box({0, 0, -10}, 1), Box({30, 0, 10}, 1), Box({0, 2, 20}, 1),
                          Box({0, 0, -20}, 1)};
    for (size_t i = 0; i < std::size(order); ++i) {
        boxes.Add();
        boxes.Set(i, order[i]);
    }
    boxes.Remove(1);  // the last box (behind) takes slot 1
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes.Get(1).min, order[4].min);
    EXPECT_EQ(boxes.Get(1).max, order[4].max);
    std::vector<uint8_t> inside(boxes.size());
    boxes.Test(v.planes, inside.data());
    EXPECT_EQ(inside, (std::vector<uint8_t>{1, 0, 0, 1}));
}

}  // namespace

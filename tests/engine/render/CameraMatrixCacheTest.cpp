// A camera keeps its matrices between frames. Every input they are made of is changed here in turn (the
// camera's pose, its parent's, each lens setting, the rect and the screen size), and both a direct call and
// the next recorded frame must give what a camera with nothing cached gives for the same set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

using namespace Engine;

namespace {

// One way of changing something the matrices depend on: setup puts the camera in a state where the
// change matters, and apply makes it once a frame has been recorded. These are plain function
// pointers, so the lambdas in the table can capture nothing and reach the scene only through their
// two arguments and static state such as Screen.
struct CameraChange {
    const char* name;
    void (*setup)(Camera& cam, Transform& rig);  ///< Before the first frame (may be null).
    void (*apply)(Camera& cam, Transform& rig);  ///< Between the first and the second frame.
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraChange; a failing case then prints its name instead of raw bytes.
void PrintTo(const CameraChange& c, std::ostream* os) {
    *os << c.name;
}

bool Close(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            const float x = a.m[c][r], y = b.m[c][r];
            // The tolerance is absolute for entries up to 1 and relative above that: 1e-5 for an
            // entry of 0.5, but 1e-3 for one of 100, where float rounding is coarser.
            if (std::fabs(x - y) > 1e-5f * std::max({1.0f, std::fabs(x), std::fabs(y)})) return false;
        }
    return true;
}

class CameraMatrixCacheTest : public ::testing::TestWithParam<CameraChange> {
protected:
    void SetUp() override {
        Time::ResetClock();
        RenderSettings::Reset();
        Screen::SetSize(540, 960);
        rig = GameObject::Create("Rig")->transform();
        // The rig is away from the origin so that the parent's pose takes part in the view: the
        // camera starts at (1, 2, 3) + (0, 1, -10) = (1, 3, -7) in the world.
        rig->SetPosition({1, 2, 3});
        GameObject* go = GameObject::Create("Cam");
        go->transform()->SetParent(rig, false);
        go->transform()->SetLocalPosition({0, 1, -10});
        go->transform()->SetLocalEulerAngles({15, 20, 0});
        cam = go->AddComponent<Camera>();
        loop.AddSystem(&render);
    }
    // The ScreenSize case leaves a 1080 by 1080 screen behind, and that static size would carry
    // over into later tests.
    void TearDown() override { Screen::SetSize(540, 960); }

    // A disabled camera (so it is not drawn) with this camera's world pose and lens and nothing cached.
    Camera* Twin() {
        GameObject* go = GameObject::Create("Twin");
        // The twin has no parent, so it takes the world pose directly. The screen size needs no
        // copying, since both cameras share it.
        go->transform()->SetPositionAndRotation(cam->transform()->position(), cam->transform()->rotation());
        auto* twin = go->AddComponent<Camera>();
        twin->SetEnabled(false);
        twin->SetOrthographic(cam->orthographic());
        twin->SetFieldOfView(cam->fieldOfView());
        twin->SetOrthographicSize(cam->orthographicSize());
        twin->SetNearClipPlane(cam->nearClipPlane());
        twin->SetFarClipPlane(cam->farClipPlane());
        twin->SetRect(cam->rect());
        return twin;
    }

    // Members are built in this order and destroyed in reverse: the loop is constructed from the
    // world, so the world must come first.
    World world;
    FrameLoop loop{world};
    RenderSystem render;
    Transform* rig = nullptr;
    Camera* cam = nullptr;
};

TEST_P(CameraMatrixCacheTest, TheNextCallAndTheNextFrameShowTheChange) {
    if (GetParam().setup) GetParam().setup(*cam, *rig);
    loop.RunFrames(1);
    // Copies from before the change; asking for them here also means both matrices have been
    // computed at least once.
    const Matrix4x4 view0 = cam->worldToCameraMatrix(), projection0 = cam->projectionMatrix();

    GetParam().apply(*cam, *rig);
    // Fails only if both matrices stayed the same, because a lens change may leave the view alone
    // and a move may leave the projection alone. It keeps a row that changes nothing from passing
    // unnoticed.
    EXPECT_FALSE(Close(cam->worldToCameraMatrix(), view0) && Close(cam->projectionMatrix(), projection0))
        << "the change must show in a matrix";
    const Camera* twin = Twin();
    EXPECT_TRUE(Close(cam->worldToCameraMatrix(), twin->worldToCameraMatrix()));
    EXPECT_TRUE(Close(cam->projectionMatrix(), twin->projectionMatrix()));
    EXPECT_TRUE(Close(cam->worldToClipMatrix(), twin->worldToClipMatrix()));
    EXPECT_TRUE(Close(cam->clipToWorldMatrix(), twin->clipToWorldMatrix()));
    const Vector3 ahead = cam->transform()->position() + cam->transform()->forward() * 7;
    EXPECT_LT(Vector3::Distance(cam->WorldToScreenPoint(ahead), twin->WorldToScreenPoint(ahead)), 1e-3f);

    loop.RunFrames(1);
    // The twin is disabled, so the single view must belong to the camera under test.
    ASSERT_EQ(render.lastFrame().viewCount, 1u);
    const ViewPacket& view = render.lastFrame().views[0];
    EXPECT_TRUE(Close(view.view, twin->worldToCameraMatrix()));
    EXPECT_TRUE(Close(view.projection, twin->projectionMatrix()));
    EXPECT_TRUE(Close(view.viewProjection, twin->worldToClipMatrix()));
    EXPECT_TRUE(Close(view.inverseViewProjection, twin->clipToWorldMatrix()));
    EXPECT_EQ(view.viewport.width, twin->pixelRect().width);
    EXPECT_EQ(view.viewport.height, twin->pixelRect().height);
}

// Each row must alter at least one matrix. OrthographicSize therefore switches the projection in
// its setup, as the size has no effect on a perspective one.
const CameraChange kChanges[] = {
    {"MoveCamera", nullptr,
     [](Camera& c, Transform&) {
         c.transform()->SetPosition({3, 1, -8});
     }},
    {"TurnCamera", nullptr,
     [](Camera& c, Transform&) {
         c.transform()->SetEulerAngles({10, 40, 0});
     }},
    {"MoveParent", nullptr,
     [](Camera&, Transform& rig) {
         // The camera's local pose is untouched, yet its world position goes from (1, 3, -7) to
         // (0, 6, -10).
         rig.SetPosition({0, 5, 0});
     }},
    {"TurnParent", nullptr,
     [](Camera&, Transform& rig) {
         rig.SetEulerAngles({0, 90, 0});
     }},
    {"FieldOfView", nullptr, [](Camera& c, Transform&) { c.SetFieldOfView(35); }},
    {"NearPlane", nullptr, [](Camera& c, Transform&) { c.SetNearClipPlane(2); }},
    {"FarPlane", nullptr, [](Camera& c, Transform&) { c.SetFarClipPlane(40); }},
    {"Orthographic", nullptr, [](Camera& c, Transform&) { c.SetOrthographic(true); }},
    {"OrthographicSize", [](Camera& c, Transform&) { c.SetOrthographic(true); },
     [](Camera& c, Transform&) { c.SetOrthographicSize(2); }},
    {"Rect", nullptr,
     [](Camera& c, Transform&) {
         // Half the width at full height takes the view from 540 by 960 to 270 by 960, so its
         // aspect halves from 0.5625 to 0.28125.
         c.SetRect({0, 0, 0.5f, 1});
     }},
    {"ScreenSize", nullptr, [](Camera&, Transform&) { Screen::SetSize(1080, 1080); }},
};

// GoogleTest needs these names to be unique and made of letters and digits, so a new row's name
// may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Inputs, CameraMatrixCacheTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Camera projections and conversions between world and screen, perspective and orthographic.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace Engine;

namespace {

// The parameter chooses the projection, true for orthographic. Both the field of view and the
// orthographic size are set in either case, so every test runs once per projection from the same
// pose.
class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Screen::SetSize(540, 960);
        GameObject* go = GameObject::Create("Cam");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({1, 5, -10});
        go->transform()->SetEulerAngles({20, 15, 0});
        cam = go->AddComponent<Camera>();
        cam->SetOrthographic(GetParam());
        cam->SetFieldOfView(50);
        cam->SetOrthographicSize(6);
    }
    World world;
    Camera* cam = nullptr;
};

TEST_P(CameraTest, ScreenAndWorldPointsRoundTrip) {
    EXPECT_EQ(Camera::main(), cam);
    for (const Vector3 p : {Vector3(0, 0, 0), Vector3(2, 1, 3), Vector3(-3, 4, 8)}) {
        const Vector3 s = cam->WorldToScreenPoint(p);
        // The z of a screen point is its distance in front of the camera, and ScreenToWorldPoint
        // needs it to recover the depth.
        EXPECT_GT(s.z, 0.0f);
        const Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
        // The ray through the screen point passes through the world point.
        const Ray ray = cam->ScreenPointToRay(s);
        // The point of the ray nearest to p, found by projecting onto the direction, which must
        // have unit length for this to hold.
        const Vector3 onRay = ray.origin + ray.direction * Vector3::Dot(p - ray.origin, ray.direction);
        EXPECT_LT(Vector3::Distance(onRay, p), 1e-3f);
    }
}

TEST_P(CameraTest, ScreenUsesBottomLeftPixelsAndDistanceInFront) {
    const Transform* t = cam->transform();
    const Vector3 ahead = t->position() + t->forward() * 7;
    const Vector3 centre = cam->WorldToScreenPoint(ahead);
    // Half of the 540 by 960 screen.
    EXPECT_NEAR(centre.x, 270, 1e-2f);
    EXPECT_NEAR(centre.y, 480, 1e-2f);
    EXPECT_NEAR(centre.z, 7, 1e-4f);
    // Up in the world is up on the screen; right is right; behind is negative z.
    EXPECT_GT(cam->WorldToScreenPoint(ahead + t->up()).y, 480);
    EXPECT_GT(cam->WorldToScreenPoint(ahead + t->right()).x, 270);
    EXPECT_LT(cam->WorldToScreenPoint(t->position() - t->forward() * 3).z, 0);
}

TEST_P(CameraTest, TopEdgeMatchesFieldOfViewOrSize) {
    const Transform* t = cam->transform();
    const Vector3 topCentre = cam->ScreenToWorldPoint({270, 960, 10});
    // Undoing the camera's position and rotation leaves y as the height above the view axis.
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (topCentre - t->position());
    // Half the view's height at distance 10: with 50 degrees it is 10 * tan(25°), about 4.66,
    // while the orthographic size gives 6 at any distance.
    const float expected = GetParam() ? 6.0f : 10.0f * std::tan(25.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(local.y, expected, 1e-3f);
    EXPECT_NEAR(cam->aspect(), 540.0f / 960.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

}  // namespace

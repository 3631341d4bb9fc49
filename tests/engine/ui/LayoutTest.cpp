// Rectangles: anchors, pivots and sizes give the expected screen rectangles at two window sizes, and
// children follow a parent that changes size.
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

Rect ScreenRect(RectTransform* rt) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsAndPivotAtTwoWindowSizes) {
    // Pinned to the top-right corner, 20 and 30 units in.
    auto* corner = AddImage(root, "Corner", {1, 1}, {200, 100}, {-20, -30}, {1, 1})->rectTransform();
    // Stretched over the lower half with 20 units of margin left and right, 10 top and bottom.
    auto* band = AddImage(root, "Band", {0, 0}, {-40, -20})->rectTransform();
    band->SetAnchors({0, 0}, {1, 0.5f});

    // 540 x 960 is exactly half the reference: the canvas is 1080 x 1920 units at 0.5 pixels each.
    Canvas::UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectRect(ScreenRect(corner), 430, 895, 100, 50);
    ExpectRect(ScreenRect(band), 10, 5, 520, 470);

    // A square window: the smaller ratio (height, 0.5625) wins, so the canvas widens to 1920 units.
    Screen::SetSize(1080, 1080);
    Canvas::UpdateCanvases();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5625f);
    EXPECT_NEAR(root->rect().width, 1920, 1e-3f);
    ExpectRect(ScreenRect(corner), 1068.75f - 112.5f, 1063.125f - 56.25f, 112.5f, 56.25f);
    ExpectRect(ScreenRect(band), 11.25f, 5.625f, 1057.5f, 528.75f);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-20, -30));  // the authored position survives a resize
}

TEST_F(LayoutTest, MatchModesChooseTheRatio) {
    Screen::SetSize(1080, 1080);
    canvas->screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    canvas->matchWidthOrHeight = 1;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5625f);
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-4f);  // the geometric mean of the two ratios
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndLocalMovesReadBack) {
    auto* panel = AddImage(root, "Panel", {0.5f, 0.5f}, {400, 400})->rectTransform();
    auto* child = AddImage(panel, "Child", {0, 1}, {50, 50}, {10, -10}, {0, 1})->rectTransform();
    EXPECT_NEAR(child->localPosition().x, -190, 1e-4f);
    EXPECT_NEAR(child->localPosition().y, 190, 1e-4f);
    panel->SetSizeDelta({600, 200});
    EXPECT_NEAR(child->localPosition().x, -290, 1e-4f);
    EXPECT_NEAR(child->localPosition().y, 90, 1e-4f);

    // Moving the local position directly changes the anchored position accordingly.
    child->SetLocalPosition({-280, 60, 0});
    EXPECT_NEAR(child->anchoredPosition().x, 20, 1e-4f);
    EXPECT_NEAR(child->anchoredPosition().y, -40, 1e-4f);

    // A rectangle that replaces a plain transform keeps the pose it had.
    GameObject* plain = GameObject::Create("Plain", panel);
    plain->transform()->SetLocalPosition({5, 6, 0});
    auto* rt = plain->AddComponent<RectTransform>();
    EXPECT_EQ(plain->transform(), rt);
    EXPECT_NEAR(rt->localPosition().x, 5, 1e-5f);
    EXPECT_NEAR(rt->anchoredPosition().y, 6, 1e-5f);

    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 120);
    EXPECT_NEAR(child->rect().width, 120, 1e-4f);
}

}  // namespace
}  // namespace uitest

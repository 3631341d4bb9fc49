// Fill shapes of images, slider values and visuals, layout groups, and the joystick's values from drags.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"

namespace uitest {
namespace {

// Checks the numbers behind the widgets: the meshes of filled images, the values and rectangles a
// slider or joystick sets, and where layout groups put their children. Expected values are worked
// out in canvas units around a centred origin. The pointer tests turn such points into pixels with
// ScreenAt and send them through the event system, so the canvas scale takes part. A gesture keeps
// one pointer id from Down onwards.
class WidgetValuesTest : public UiFixture {};

// Starts inside out, so the first vertex sets all four sides. A mesh without vertices leaves it
// so, with x0 above x1.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const UiMesh& m) {
    Bounds b;
    for (const auto& v : m.vertices) {
        b.x0 = std::min(b.x0, v.position.x), b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x), b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

TEST_F(WidgetValuesTest, LinearFillsCoverTheirShareFromTheOrigin) {
    Image* img = AddImage(root, "Bar", {0.5f, 0.5f}, {200, 100});
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Horizontal);
    img->SetFillAmount(0.3f);
    UiMesh mesh;
    img->PopulateMesh(mesh, 1);
    Bounds b = BoundsOf(mesh);
    EXPECT_NEAR(b.x0, -100, 1e-4f);
    // The bar runs from -100 to 100; 0.3 of its 200 is 60, which ends at -40.
    EXPECT_NEAR(b.x1, -40, 1e-4f);
    EXPECT_NEAR(mesh.vertices[2].uv.x, 0.3f, 1e-5f);  // the sprite is cropped, not squeezed
    img->SetFillOrigin(static_cast<int>(OriginHorizontal::Right));
    // The same mesh is filled again: its old content has to go, since leftover vertices at -100
    // would spoil the bounds.
    img->PopulateMesh(mesh, 1);
    b = BoundsOf(mesh);
    EXPECT_NEAR(b.x0, 40, 1e-4f);
    EXPECT_NEAR(b.x1, 100, 1e-4f);
    img->SetFillMethod(FillMethod::Vertical);
    img->SetFillOrigin(static_cast<int>(OriginVertical::Top));
    img->SetFillAmount(0.25f);
    img->PopulateMesh(mesh, 1);
    b = BoundsOf(mesh);
    EXPECT_NEAR(b.y0, 25, 1e-4f);
    EXPECT_NEAR(b.y1, 50, 1e-4f);
    // Amounts below zero become 0, and an empty fill must yield no triangles at all.
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0.0f);
    img->PopulateMesh(mesh, 1);
    EXPECT_TRUE(mesh.indices.empty());
}

// One radial fill and what it should cover. Area alone can't tell clockwise from anticlockwise, as
// both cover the same share, so the probe point settles the side.
struct RadialCase {
    Origin360 origin;
    bool clockwise;
    float amount;
    float area;     // share of the rectangle covered
    Vector2 probe;  // a local point that must be covered (fraction of the half size)
};

// The base already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test.
class RadialFill : public WidgetValuesTest, public ::testing::WithParamInterface<RadialCase> {};

// Looks for a triangle that has p on the same side of its three edges, judged by the sign of a
// cross product. Both signs are accepted, so the winding order doesn't matter, and a point on an
// edge counts as inside.
bool Covers(const UiMesh& m, Vector2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST_P(RadialFill, AreaAndSide) {
    const RadialCase c = GetParam();
    Image* img = AddImage(root, "Timer", {0.5f, 0.5f}, {200, 100});
    img->SetType(ImageType::Filled);
    img->SetFillMethod(FillMethod::Radial360);
    img->SetFillOrigin(static_cast<int>(c.origin));
    img->SetFillClockwise(c.clockwise);
    img->SetFillAmount(c.amount);
    UiMesh mesh;
    img->PopulateMesh(mesh, 1);
    EXPECT_NEAR(mesh.Area() / (200 * 100), c.area, 1e-4f);
    EXPECT_TRUE(Covers(mesh, {c.probe.x * 100, c.probe.y * 50}));
}

// The eighth shows how the sweep is measured: it must reach the corner of the rectangle, a
// triangle of 100 * 50 / 2 = 2500 out of 20000. A true 45 degrees in this 200 by 100 shape would
// stop at (50, 50) and cover half as much.
INSTANTIATE_TEST_SUITE_P(
    Radial360, RadialFill,
    ::testing::Values(RadialCase{Origin360::Top, true, 0.25f, 0.25f, {0.5f, 0.5f}},    // top-right quarter
                      RadialCase{Origin360::Top, false, 0.25f, 0.25f, {-0.5f, 0.5f}},  // top-left quarter
                      RadialCase{Origin360::Top, true, 0.125f, 0.125f, {0.3f, 0.9f}},  // up to the corner
                      RadialCase{Origin360::Bottom, true, 0.5f, 0.5f, {-0.5f, 0.0f}},  // the left half
                      RadialCase{Origin360::Right, false, 0.75f, 0.75f, {-0.5f, -0.2f}},
                      RadialCase{Origin360::Left, true, 1.0f, 1.0f, {0.9f, -0.9f}}));

TEST_F(WidgetValuesTest, SliderValueFillHandleAndDrag) {
    Image* bg = AddImage(root, "Slider", {0.5f, 0.5f}, {400, 40});
    auto* slider = bg->gameObject()->AddComponent<Slider>();
    Image* fill = AddImage(bg->rectTransform(), "Fill", {0, 0}, {0, 0});
    Image* knob = AddImage(bg->rectTransform(), "Handle", {0, 0}, {40, 40});
    slider->SetFillRect(fill->rectTransform());
    slider->SetHandleRect(knob->rectTransform());
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    slider->SetValue(12.5f);
    // (12.5 - 10) / (20 - 10) = 0.25. The fill and the handle take this share as an anchor.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(knob->rectTransform()->anchorMin().x, 0.25f);
    slider->SetValue(99);
    EXPECT_FLOAT_EQ(slider->value(), 20);
    slider->SetWholeNumbers(true);
    slider->SetValue(13.4f);
    EXPECT_FLOAT_EQ(slider->value(), 13);
    // The silent change to 15 must not reach the listener, so 13 stays the last value heard.
    slider->SetValueWithoutNotify(15);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 13);
    // Pressing three quarters along and dragging to the left end.
    slider->SetWholeNumbers(false);
    // The bar spans -200 to 200, so 100 is 300 / 400 = 0.75 along, which gives 10 + 7.5. Whole
    // numbers had to go off first, or this would be rounded.
    Send(1, PointerPhase::Down, ScreenAt({100, 0}));
    EXPECT_NEAR(slider->value(), 17.5f, 1e-3f);
    // Well outside the bar: the drag still follows the pointer, and the value stops at the
    // minimum.
    Send(1, PointerPhase::Move, ScreenAt({-400, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Send(1, PointerPhase::Up, ScreenAt({-400, 0}));
    // A filled image as the fill shows the value by its fill amount.
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Horizontal);
    // The image became a filled one after SetFillRect, so its type has to be respected on this
    // later change: (16 - 10) / 10 = 0.6.
    slider->SetValue(16);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f);
}

TEST_F(WidgetValuesTest, RowsAndColumnsPlaceTheirChildren) {
    Image* row = AddImage(root, "Row", {0.5f, 0.5f}, {600, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    h->childForceExpandWidth = false;
    h->childAlignment = TextAnchor::MiddleCenter;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(AddImage(row->rectTransform(), "K", {0, 0}, {100, 50})->rectTransform());
    // No frames run here, so the layout pass is called by hand once children and settings are in
    // place.
    LayoutGroup::UpdateAll();
    // Three 100-wide children and two gaps take 340 of 580: 240 spare, half on each side.
    EXPECT_NEAR(kids[0]->localPosition().x, -300 + 10 + 120, 1e-3f);
    EXPECT_NEAR(kids[1]->localPosition().x, -300 + 10 + 120 + 120, 1e-3f);
    EXPECT_NEAR(kids[0]->localPosition().y, 50 - 5 - 20,
                1e-3f);  // centred across: (90 - 50) / 2 below the top pad

    Image* column = AddImage(root, "Column", {0.5f, 0.5f}, {200, 500});
    auto* v = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandHeight = false;
    v->spacing = 10;
    auto* a = AddImage(column->rectTransform(), "A", {0, 0}, {10, 10})->rectTransform();
    auto* b = AddImage(column->rectTransform(), "B", {0, 0}, {10, 10})->rectTransform();
    b->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 80;
    LayoutGroup::UpdateAll();
    EXPECT_NEAR(a->rect().width, 200, 1e-3f);  // controlled and expanded across
    EXPECT_NEAR(b->rect().height, 80, 1e-3f);
    // From the top at 250, A takes 10 and the spacing another 10. A has no LayoutElement and keeps
    // its height, unlike B.
    EXPECT_NEAR(b->localPosition().y, 250 - 10 - 10, 1e-3f);
}

// Builds a stick area over the whole 1080 by 1920 canvas with a circle 300 wide, so the radius is
// 150 and an offset of 75 reads as 0.5. The circle's pivot begins in its lower left corner at (0,
// -400), which Start has to correct. Start is called by hand, after both rectangles are set, as no
// frames run.
class StickFixture : public WidgetValuesTest {
protected:
    void SetUp() override {
        WidgetValuesTest::SetUp();
        Image* area = AddImage(root, "JoystickArea", {0.5f, 0.5f}, {1080, 1920});
        stick = area->gameObject()->AddComponent<Joystick>();
        Image* bg =
            AddImage(area->rectTransform(), "Background", {0.5f, 0.5f}, {300, 300}, {0, -400}, {0, 0});
        Image* knob = AddImage(bg->rectTransform(), "Handle", {0.5f, 0.5f}, {120, 120});
        stick->SetBackground(bg->rectTransform());
        stick->SetHandle(knob->rectTransform());
        stick->Start();
    }
    Joystick* stick = nullptr;
};

TEST_F(StickFixture, DragGivesValuesAndReleaseGivesZero) {
    // Start moved the pivot to the centre without moving the circle: its centre is at (150, -250).
    EXPECT_NEAR(stick->Background()->anchoredPosition().x, 150, 1e-3f);
    const Vector2 c{150, -250};
    Send(1, PointerPhase::Down, ScreenAt(c + Vector2{75, 0}));
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{0, -150}));
    EXPECT_NEAR(stick->Vertical(), -1.0f, 1e-4f);
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{600, 600}));  // far outside: limited to the unit circle
    EXPECT_NEAR(stick->Direction().magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick->Horizontal(), 0.70710678f, 1e-4f);
    // The handle stops on the rim: the radius times the same share, about 106 on both axes.
    EXPECT_NEAR(stick->Handle()->anchoredPosition().x, 150 * 0.70710678f, 1e-2f);
    Send(1, PointerPhase::Up, ScreenAt(c + Vector2{600, 600}));
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_EQ(stick->Handle()->anchoredPosition(), Vector2(0, 0));
}

TEST_F(StickFixture, DeadZoneAxisOptionsAndSnapping) {
    const Vector2 c{150, -250};
    stick->SetDeadZone(0.2f);
    // (15, 15) / 150 has length 0.14, inside the dead zone of 0.2.
    Send(1, PointerPhase::Down, ScreenAt(c + Vector2{15, 15}));
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{60, 30}));
    // 60 / 150 = 0.4: past the dead zone the value comes through unscaled.
    EXPECT_NEAR(stick->Horizontal(), 0.4f, 1e-4f);
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    // Snapping has to show at once, without a new pointer event.
    EXPECT_EQ(stick->Horizontal(), 1.0f);
    EXPECT_EQ(stick->Vertical(), 1.0f);  // 26.6 degrees up: diagonal enough to count
    // About 6 degrees above the axis, too flat for the vertical part to count.
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{-100, 10}));
    EXPECT_EQ(stick->Horizontal(), -1.0f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    stick->SetSnapX(false);
    stick->SetSnapY(false);
    stick->SetAxisOptions(AxisOptions::Horizontal);
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{45, 120}));
    EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-4f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    // The pointer is still down, so hiding alone must clear the value.
    stick->Hide();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
}

TEST_F(StickFixture, DragFollowsTheCanvasTheStickIsMovedTo) {
    const Vector2 c{150, -250};
    Send(1, PointerPhase::Down, ScreenAt(c + Vector2{75, 0}));
    Send(1, PointerPhase::Move, ScreenAt(c + Vector2{0, 75}));
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
    // Moved, where it is, onto a world-space canvas that shows the world at twice the scale.
    GameObject* board = nullptr;
    {
        ConstructionScope building;
        board = CreateUiObject("Board");
        auto* wc = board->AddComponent<Canvas>();
        wc->renderMode = RenderMode::WorldSpace;
        wc->worldToScreen = [](const Vector3& w) { return Vector3{w.x * 2, w.y * 2, 0}; };
    }
    stick->transform()->SetParent(board->transform(), true);
    const Vector2 centre = ScreenAt(c) * 2;  // the circle's centre and radius on the screen doubled
    // The same press goes on. The radius was 150 * 0.5 = 75 pixels and is now 150, so 75 pixels
    // mean 0.5; with the old scale they would read as 1.
    Send(1, PointerPhase::Move, centre + Vector2{75, 0});
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace uitest

// Drawing: canvases become one draw list in pixels and painter's order, with group opacity, tints, masks,
// text on the glyph atlas and world-space canvases through their projection.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace uitest {
namespace {

class CanvasDrawTest : public UiFixture {};

uint8_t AlphaOf(uint32_t rgba) {
    return static_cast<uint8_t>(rgba >> 24);
}

TEST_F(CanvasDrawTest, ListIsInPixelsAndPaintersOrder) {
    Image* back = AddImage(root, "Back", {0.5f, 0.5f}, {400, 200});
    back->SetColor({1, 0, 0, 1});
    Image* front = AddImage(root, "Front", {0.5f, 0.5f}, {100, 100});
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    UiDrawList list;
    CanvasSystem::Build(list);
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.commands.size(), 1u);  // both plain colour quads share one draw
    EXPECT_FLOAT_EQ(list.vertices[0].x, 270 - 100);
    EXPECT_FLOAT_EQ(list.vertices[0].y, 480 - 50);
    EXPECT_EQ(list.vertices[0].color & 0xffu, 255u);
    EXPECT_EQ(AlphaOf(list.vertices[4].color), 128);
    group->SetAlpha(0);
    CanvasSystem::Build(list);
    EXPECT_EQ(list.vertices.size(), 4u);  // fully transparent subtrees are skipped
    canvas->SetEnabled(false);
    CanvasSystem::Build(list);
    EXPECT_TRUE(list.vertices.empty());
}

TEST_F(CanvasDrawTest, ACanvasSortingAloneFeelsTheGroupsAboveIt) {
    // Its own layer, drawn after its parent's, yet as faded as everything else under the group, and no
    // longer once it is nested without sorting alone or taken out from under the group.
    GameObject* panel = CreateUiObject("Panel", root);
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* popup = CreateUiObject("Popup", panel->transform());
    auto* nested = popup->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 3;
    AddImage(popup->transform(), "Body", {0.5f, 0.5f}, {100, 100});
    AddImage(root, "Back", {0.5f, 0.5f}, {400, 200})->SetColor({1, 0, 0, 1});
    UiDrawList list;
    CanvasSystem::Build(list);
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].color & 0xffu, 255u);  // the parent's layer first
    EXPECT_EQ(AlphaOf(list.vertices[4].color), 128);
    for (int frame = 0; frame < 2; ++frame) {  // and so on every frame, kept or not
        CanvasSystem::Build(list);
        ASSERT_EQ(list.vertices.size(), 8u);
        EXPECT_EQ(AlphaOf(list.vertices[4].color), 128);
    }
    popup->transform()->SetParent(root, false);
    CanvasSystem::Build(list);
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(AlphaOf(list.vertices[4].color), 255);
}

TEST_F(CanvasDrawTest, TextMasksAndWorldCanvases) {
    Image* box = AddImage(root, "Box", {0.5f, 0.5f}, {200, 200});
    box->gameObject()->AddComponent<RectMask2D>();
    GameObject* label = CreateUiObject("Label", box->rectTransform());
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({200, 100});
    label->AddComponent<Text>()->SetText("Hi");
    UiDrawList list;
    CanvasSystem::Build(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_TRUE(list.commands[1].alphaOnlyTexture);
    EXPECT_TRUE(list.commands[1].clipped);
    EXPECT_FLOAT_EQ(list.commands[1].clip.width, 100);  // 200 units at half a pixel each

    GameObject* worldCanvas = nullptr;
    Canvas* wc = nullptr;
    {
        ConstructionScope building;  // as a prefab loads: fields are set before the canvas wakes
        worldCanvas = CreateUiObject("HealthBar");
        wc = worldCanvas->AddComponent<Canvas>();
        wc->renderMode = RenderMode::WorldSpace;
    }
    static_cast<RectTransform*>(worldCanvas->transform())->SetSizeDelta({2, 0.2f});
    worldCanvas->transform()->SetPosition({10, 0, 0});
    AddImage(worldCanvas->transform(), "Fill", {0.5f, 0.5f}, {2, 0.2f});
    CanvasSystem::Build(list);
    EXPECT_EQ(list.commands.size(), 2u);  // no projection yet: not drawn
    wc->worldToScreen = [](const Vector3& w) { return Vector3{w.x * 100, w.y * 100 + 50, 0}; };
    CanvasSystem::Build(list);
    ASSERT_EQ(list.commands.size(), 3u);
    // A canvas in the scene draws under the screen canvases, even sorted above them: a bar over a character
    // never covers a popup.
    wc->sortingOrder = canvas->sortingOrder + 10;
    CanvasSystem::Build(list);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FLOAT_EQ(list.vertices[0].x, 900);  // (10 - 1) m * 100 px
    EXPECT_EQ(list.commands[0].indexOffset, 0u);
    EXPECT_EQ(list.commands[0].indexCount, 6u);
}

TEST_F(CanvasDrawTest, InterfaceTweensDriveElementValues) {
    Image* img = AddImage(root, "Img", {0.5f, 0.5f}, {100, 100});
    img->SetType(ImageType::Filled);
    img->SetFillAmount(0);
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    DOFillAmount(img, 1, 1)->SetEase(Ease::Linear);
    DOFade(group, 0, 1)->SetEase(Ease::Linear);
    DOAnchorPos(img->rectTransform(), {100, 0}, 1)->SetEase(Ease::Linear);
    DOColor(img, {0, 1, 1, 1}, 1)->SetEase(Ease::Linear);
    DOSizeDelta(img->rectTransform(), {300, 100}, 1)->SetEase(Ease::Linear);
    Tweens::Update(0.5f, 0.5f);
    EXPECT_NEAR(img->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 50, 1e-3f);
    EXPECT_NEAR(img->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(img->rectTransform()->rect().width, 200, 1e-3f);
    DestroyImmediate(img->gameObject());
    Tweens::Update(0.5f, 0.5f);  // the element is gone: the tweens stop without touching it
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace uitest

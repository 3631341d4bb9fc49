// Raycasting: the top-most graphic wins, groups that do not block let the pointer through, input receivers,
// masks and canvas order decide what can be hit, and a non-interactable button takes no click.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

class RaycastTest : public UiFixture {};

TEST_F(RaycastTest, TopMostGraphicWins) {
    Image* back = AddImage(root, "Back", {0.5f, 0.5f}, {400, 400});
    Image* front = AddImage(root, "Front", {0.5f, 0.5f}, {200, 200});
    auto hits = GraphicRaycaster::RaycastAll(ScreenAt({0, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, front);  // later siblings draw on top and are hit first
    EXPECT_EQ(hits[1].graphic, back);
    hits = GraphicRaycaster::RaycastAll(ScreenAt({150, 0}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic, back);
    front->SetRaycastTarget(false);
    EXPECT_EQ(GraphicRaycaster::RaycastAll(ScreenAt({0, 0})).front().graphic, back);
    front->gameObject()->SetActive(false);
    back->rectTransform()->SetLocalScale({0.5f, 0.5f, 1});  // scaled down to 200 x 200 on screen
    EXPECT_TRUE(GraphicRaycaster::RaycastAll(ScreenAt({150, 0})).empty());
}

TEST_F(RaycastTest, TheTopHitIsTheFirstOfAllHits) {
    // Two canvases, overlapping elements, one not a target, one behind a group that lets the pointer through:
    // the walk that stops at the first hit finds what the full list puts first, or nothing where it is empty.
    Image* back = AddImage(root, "Back", {0.5f, 0.5f}, {400, 400});
    AddImage(root, "Front", {0.5f, 0.5f}, {200, 200}, {100, 0});
    AddImage(root, "Ghost", {0.5f, 0.5f}, {100, 100}, {-150, 0})->SetRaycastTarget(false);
    AddImage(root, "Through", {0.5f, 0.5f}, {100, 100}, {0, 150})
        ->gameObject()
        ->AddComponent<CanvasGroup>()
        ->SetBlocksRaycasts(false);
    GameObject* over = CreateUiObject("Over");
    over->AddComponent<Canvas>()->sortingOrder = 3;
    over->AddComponent<GraphicRaycaster>();
    AddImage(over->transform(), "Badge", {0.5f, 0.5f}, {60, 60}, {150, 0});
    for (Vector2 at : {Vector2{0, 0}, Vector2{150, 0}, Vector2{-150, 0}, Vector2{0, 150}, Vector2{100, 0},
                       Vector2{190, 190}, Vector2{400, 400}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
        const auto all = GraphicRaycaster::RaycastAll(ScreenAt(at));
        const RaycastResult top = GraphicRaycaster::RaycastTop(ScreenAt(at));
        if (all.empty()) {
            EXPECT_FALSE(top.isValid());
            continue;
        }
        EXPECT_EQ(top.graphic, all.front().graphic);
        EXPECT_EQ(top.gameObject, all.front().gameObject);
        EXPECT_EQ(top.canvas, all.front().canvas);
        EXPECT_EQ(top.depth, all.front().depth);
        EXPECT_EQ(top.sortingOrder, all.front().sortingOrder);
    }
    EXPECT_EQ(GraphicRaycaster::RaycastTop(ScreenAt({-150, 0})).graphic, back);  // the ghost takes no hit
}

TEST_F(RaycastTest, GroupThatDoesNotBlockLetsThePointerThrough) {
    int clicks = 0;
    AddButton(root, "Button", {300, 120}, {0, 0}, &clicks);
    Image* overlay = AddImage(root, "Overlay", {0.5f, 0.5f}, {1000, 1000});
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);  // the overlay blocks
    group->SetBlocksRaycasts(false);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    group->SetAlpha(0);  // an invisible but blocking overlay still blocks
    group->SetBlocksRaycasts(true);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, NonInteractableButtonTakesNoClick) {
    int clicks = 0, downs = 0;
    Button* b = AddButton(root, "Button", {300, 120}, {0, 0}, &clicks);
    b->onPointerDown.AddListener([&] { ++downs; });
    b->SetInteractable(false);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks + downs, 0);
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors.disabledColor);
    b->SetInteractable(true);
    auto* group = root->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);  // a group above switches the button off too
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
}

TEST_F(RaycastTest, InputReceiverCanvasStateMasksAndSortingOrder) {
    int clicks = 0;
    AddButton(root, "Button", {300, 120}, {0, 0}, &clicks);
    raycaster->SetEnabled(false);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);
    raycaster->SetEnabled(true);
    canvas->SetEnabled(false);
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);
    canvas->SetEnabled(true);

    // A second canvas with a higher order covers the first.
    GameObject* top = CreateUiObject("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    top->AddComponent<GraphicRaycaster>();
    topCanvas->sortingOrder = 5;
    Image* cover = AddImage(top->transform(), "Cover", {0.5f, 0.5f}, {500, 500});
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(GraphicRaycaster::RaycastAll(ScreenAt({0, 0})).front().graphic, cover);
    topCanvas->sortingOrder = -1;
    Tap(1, ScreenAt({0, 0}));
    EXPECT_EQ(clicks, 1);

    // A mask clips hits outside its rectangle.
    Image* viewport = AddImage(root, "Viewport", {0.5f, 0.5f}, {100, 100}, {0, 400});
    viewport->SetRaycastTarget(false);
    viewport->gameObject()->AddComponent<RectMask2D>();
    Image* inside = AddImage(viewport->rectTransform(), "Content", {0.5f, 0.5f}, {400, 100});
    EXPECT_EQ(GraphicRaycaster::RaycastAll(ScreenAt({0, 400})).front().graphic, inside);
    auto clippedHits = GraphicRaycaster::RaycastAll(ScreenAt({150, 400}));
    EXPECT_TRUE(clippedHits.empty() || clippedHits.front().graphic != inside);
}

}  // namespace
}  // namespace uitest

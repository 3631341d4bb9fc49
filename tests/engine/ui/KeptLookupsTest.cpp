// Answers the interface keeps instead of asking again: a canvas's rectangle, and the handler part of each
// component type. Each case asks once so the answer is kept, changes what it came from, and expects the
// answer a fresh lookup gives.
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/World.h"

namespace uitest {
namespace {

TEST_F(UiFixture, ACanvasRectangleFollowsItsTransformBeingReplaced) {
    GameObject* go = nullptr;
    Canvas* c = nullptr;
    {
        ConstructionScope building;  // the canvas wakes, and so gets its rectangle, at the scope's end
        go = GameObject::Create("Plain canvas");
        c = go->AddComponent<Canvas>();
        EXPECT_EQ(c->rectTransform(), nullptr);  // asked while the transform is still plain: kept
    }
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(c->rectTransform(), rect);
    Canvas::UpdateCanvases();  // a screen root is sized to the window through that rectangle
    EXPECT_EQ(rect->sizeDelta(), (Vector2{1080, 1920}));
}

TEST_F(UiFixture, AGraphicRectangleFollowsItsTransformBeingReplaced) {
    GameObject* go = GameObject::Create("Plain image", root);
    auto* image = go->AddComponent<Image>();
    EXPECT_EQ(image->rectTransform(), nullptr);  // kept while the transform is plain
    EXPECT_FALSE(image->HitTest({0, 0}));
    auto* rect = go->AddComponent<RectTransform>();  // replaces the plain transform
    ASSERT_EQ(go->transform(), rect);
    EXPECT_EQ(image->rectTransform(), rect);
    EXPECT_TRUE(image->HitTest({0, 0}));  // the default 100 by 100 rectangle about the pivot
}

/// Handler types whose handler parts lie at different distances from their component parts.
class DragFirst : public IDragHandler, public Behaviour {
public:
    void OnDrag(PointerEventData&) override { ++drags; }
    int drags = 0;
    char padding[40] = {};
};
class DragLast : public Behaviour, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
    void OnDrag(PointerEventData&) override { ++drags; }
    int drags = 0;
};
class NoDrag : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override {}
};

TEST_F(UiFixture, HandlerPartsAreFoundForEveryTypeAsACastFindsThem) {
    GameObject* go = CreateUiObject("Handlers", root);
    std::vector<Component*> parts = {go->AddComponent<DragFirst>(), go->AddComponent<NoDrag>(),
                                     go->AddComponent<DragLast>(), go->AddComponent<DragFirst>()};
    for (int round = 0; round < 3; ++round)  // the first round asks the casts, the others use the answers
        for (Component* c : parts) {
            EXPECT_EQ(HandlerOf<IDragHandler>(c), dynamic_cast<IDragHandler*>(c));
            EXPECT_EQ(HandlerOf<IPointerDownHandler>(c), dynamic_cast<IPointerDownHandler*>(c));
        }
    const std::vector<IDragHandler*> drags = HandlersOn<IDragHandler>(go);
    ASSERT_EQ(drags.size(), 3u);
    PointerEventData e;
    for (IDragHandler* h : drags)
        h->OnDrag(e);
    EXPECT_EQ(static_cast<DragFirst*>(parts[0])->drags, 1);
    EXPECT_EQ(static_cast<DragLast*>(parts[2])->drags, 1);
    EXPECT_EQ(static_cast<DragFirst*>(parts[3])->drags, 1);
    static_cast<DragLast*>(parts[2])->SetEnabled(false);
    EXPECT_EQ(HandlersOn<IDragHandler>(go).size(), 2u);
}

}  // namespace
}  // namespace uitest

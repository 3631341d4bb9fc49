// Scroll views after release: inertia glides and slows, elastic edges spring back, clamped edges hold, and
// the normalised position maps both ways.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// Moves a ScrollRect's content and reads back where it ended up. SetUp puts 1800 units of content
// in a 600 unit view and turns vertical scrolling off, so the tests look at x alone. The motion
// tests set a position or a velocity and then run the FrameLoop, because the scroll view reacts
// over frames. The clock is reset on both sides of a test, so no elapsed time carries over.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Time::ResetClock();
        Image* view = AddImage(root, "View", {0.5f, 0.5f}, {600, 600});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = AddImage(view->rectTransform(), "Content", {0.5f, 0.5f}, {1800, 600})->rectTransform();
        scroll->SetContent(content);
        scroll->vertical = false;
    }
    void TearDown() override {
        Time::ResetClock();
        UiFixture::TearDown();
    }
    FrameLoop loop{world};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsBothWays) {
    // 1800 of content in a 600 view: 1200 of travel, centred now.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    scroll->SetHorizontalNormalizedPosition(0);
    // At 0 the left edges meet: the content reaches 900 to the left of its centre and the view
    // 300, so the centre sits at 900 - 300 = 600.
    EXPECT_NEAR(content->anchoredPosition().x, 600, 1e-3f);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().x, -600, 1e-3f);
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
    scroll->SetHorizontalNormalizedPosition(0.25f);
    // The listener joined after the first two moves, so it hears just the third.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].x, 0.25f, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaGlidesAndSlowsDown) {
    scroll->SetVelocity({600, 0});
    loop.RunFrames(30);
    const float afterHalfSecond = content->anchoredPosition().x;
    EXPECT_GT(afterHalfSecond, 100.0f);
    EXPECT_LT(scroll->velocity().x, 600.0f);
    loop.RunFrames(300);
    // Exact zero: the glide has to come to a full stop, not fade to a tiny remainder.
    EXPECT_EQ(scroll->velocity().x, 0.0f);
    EXPECT_LE(content->anchoredPosition().x, 600.0f + 1e-3f);  // the elastic edge brought it back inside
}

TEST_F(ScrollRectTest, ElasticEdgesSpringBackAndClampedEdgesHold) {
    content->SetAnchoredPosition({800, 0});  // 200 past the left end
    loop.RunFrames(60);
    EXPECT_NEAR(content->anchoredPosition().x, 600, 1.0f);
    scroll->movementType = ScrollMovementType::Clamped;
    scroll->SetVelocity({3000, 0});
    loop.RunFrames(30);
    // Positive velocity pushes further past the left end; the tight tolerance rules out even a
    // small overshoot.
    EXPECT_NEAR(content->anchoredPosition().x, 600, 1e-3f);
    scroll->movementType = ScrollMovementType::Unrestricted;
    scroll->SetVelocity({3000, 0});
    loop.RunFrames(10);
    EXPECT_GT(content->anchoredPosition().x, 700.0f);
}

}  // namespace
}  // namespace uitest

// The loading overlay from its prefab over a canvas with a button: input blocked from the start, the title
// screen's fade, real progress and counting caption, its retirement at the first hide, then the curtains'
// timing, a close that interrupts an opening, and the random decoration.
#include <set>

#include "engine/assets/AsyncOperation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/loading/GameLoadingScreen.h"
#include "game/ui/loading/LevelTransitionScreen.h"
#include "tests/game/ui/UIFacadeScene.h"

namespace screenstest {
namespace {

using DEV::Scripts::UI::GameLoadingScreen;
using DEV::Scripts::UI::LevelTransitionScreen;

// Steps the loading overlay through its loads frame by frame and checks both what is drawn and
// whether a tap reaches a button beneath it. The first load belongs to the title screen; the first
// Hide retires it and later loads use the curtains, so the curtain tests begin with
// FinishFirstLoad. kFrame, one step at 60 frames a second, lets them check the frame on which an
// animation ends.
constexpr float kFrame = 1.0f / 60.0f;

class LoadingCanvasTest : public UIFacadeScene {
protected:
    void SetUp() override {
        UIFacadeScene::SetUp();
        // A full-screen button under the overlay counts the touches that get through.
        GameObject* under = CreateUiObject("Under");
        under->AddComponent<Canvas>();
        under->AddComponent<GraphicRaycaster>();
        GameObject* area = CreateUiObject("Area", under->transform());
        auto* rt = static_cast<RectTransform*>(area->transform());
        // Anchors in opposite corners with no extra size stretch the button over its whole parent,
        // so the tap position is not critical.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        area->AddComponent<Image>();
        area->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        overlay = Spawn("prefabs/ui/LoadingCanvas", nullptr, {})->GetComponent<LoadingCanvas>();
        ASSERT_TRUE(overlay);
        title = overlay->GameLoadingScreen();
        curtains = overlay->LevelTransitionScreen();
        loop.RunFrames(1);
    }
    /// Whether a tap reaches the button under the overlay.
    bool TapGetsThrough() {
        // Compares with the count before the tap, so earlier taps do not matter. Tap itself runs
        // two frames, which also moves a running animation on.
        const int before = clicks;
        Tap({270, 480});
        return clicks > before;
    }
    float ScreenHeight() const { return static_cast<RectTransform*>(curtains->transform())->rect().height; }
    /// Retires the title screen as the first load's end does.
    void FinishFirstLoad() {
        // No load is needed in between: Hide alone ends the first opening, and 0.3 s outlasts the
        // title's 0.175 s fade.
        overlay->Show();
        overlay->Hide();
        RunSeconds(0.3);
        ASSERT_FALSE(overlay->IsFirstOpening());
        ASSERT_FALSE(overlay->TransitionHidden());
    }

    LoadingCanvas* overlay = nullptr;
    GameLoadingScreen* title = nullptr;
    LevelTransitionScreen* curtains = nullptr;
    int clicks = 0;
};

TEST_F(LoadingCanvasTest, TitleScreenFollowsTheLoadThenRetiresForTheRun) {
    // TransitionHidden is true while the overlay covers the scene and turns false once its hide
    // has ended.
    EXPECT_TRUE(overlay->TransitionHidden());
    EXPECT_FALSE(TapGetsThrough());  // blocked from the start, before any load
    EXPECT_FALSE(curtains->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->ShowDuration(), 0.35f);
    EXPECT_FLOAT_EQ(overlay->HideDuration(), 0.175f);
    EXPECT_FALSE(title->LoadingText()->gameObject()->activeSelf());

    overlay->Show();
    auto handle = std::make_shared<AsyncState>();
    handle->Advance(0.25f);
    overlay->SetAsyncOperationHandle(handle);
    EXPECT_TRUE(title->LoadingText()->gameObject()->activeSelf());
    // The bar picks up the handle's progress on a frame, so each Advance needs one before the
    // check.
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(title->ProgressBarFilling()->fillAmount(), 0.25f);
    handle->Advance(0.8f);
    loop.RunFrames(1);
    EXPECT_FLOAT_EQ(title->ProgressBarFilling()->fillAmount(), 0.8f);

    // The caption counts one, two, three dots, 0.3 s each, and starts over; the bare word never shows.
    std::vector<std::pair<std::string, int>> runs;
    // Collects each caption with the number of frames it stayed. At 18 frames a caption, 90 frames
    // hold at least four runs even when sampling starts partway through one.
    for (int frame = 0; frame < 90; ++frame) {
        const std::string& text = title->LoadingText()->text();
        if (runs.empty() || runs.back().first != text)
            runs.emplace_back(text, 1);
        else
            ++runs.back().second;
        loop.RunFrames(1);
    }
    ASSERT_GE(runs.size(), 4u);
    const std::vector<std::string> order = {"Loading.", "Loading..", "Loading..."};
    const auto first = std::find(order.begin(), order.end(), runs[0].first);
    ASSERT_NE(first, order.end()) << runs[0].first;
    // Run i must be i places after the first in the cycle: starting from "Loading..", run 2 is
    // order[(1 + 2) % 3], "Loading.". The first run's length is not checked, as it began before
    // the sampling.
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, order[(static_cast<size_t>(first - order.begin()) + i) % 3]);
        if (i + 1 == runs.size()) break;  // the last run is cut off by the end of the sampling
        EXPECT_NEAR(runs[i].second, 18, 1) << runs[i].first;
    }

    handle->Succeed(nullptr);
    overlay->AsyncOperationHandleFinish();
    EXPECT_FALSE(title->LoadingText()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(title->ProgressBarFilling()->fillAmount(), 0.0f);
    const std::string frozen = title->LoadingText()->text();
    // Longer than two caption steps: finishing must stop the count, not just hide the text.
    RunSeconds(0.7);
    EXPECT_EQ(title->LoadingText()->text(), frozen);

    overlay->Hide();
    EXPECT_FALSE(overlay->IsFirstOpening());
    // 0.15 s and then 0.2 s lie on either side of the 0.175 s fade, so input must be freed between
    // them.
    RunSeconds(0.15);
    EXPECT_TRUE(overlay->TransitionHidden());
    RunSeconds(0.05);
    EXPECT_FALSE(overlay->TransitionHidden());
    EXPECT_FALSE(title->gameObject()->activeSelf());
    EXPECT_TRUE(TapGetsThrough());
    // Every later load is the curtains'.
    EXPECT_FLOAT_EQ(overlay->ShowDuration(), 0.5f);
    EXPECT_NEAR(overlay->HideDuration(), 1.0f / 3.0f, 1e-6f);
    overlay->Show();
    EXPECT_TRUE(curtains->gameObject()->activeSelf());
    EXPECT_FALSE(title->gameObject()->activeSelf());
}

TEST_F(LoadingCanvasTest, CurtainsCloseInHalfASecondAndBlockUntilTheyHaveOpened) {
    FinishFirstLoad();
    const float h = ScreenHeight();
    EXPECT_NEAR(curtains->downCurtainNew->anchoredPosition().y, -0.5f * h, 0.01f);
    EXPECT_NEAR(curtains->upperCurtainNew->anchoredPosition().y, 0.5f * h, 0.01f);
    EXPECT_FLOAT_EQ(curtains->CurtainsParent->localScale().x, 7.0f);

    overlay->Show();
    EXPECT_TRUE(overlay->TransitionHidden());
    EXPECT_FALSE(TapGetsThrough());  // two frames of the closing
    // The tap used two frames of the closing, so this lands exactly on its 0.5 s end.
    RunSeconds(0.5 - 2 * kFrame);
    EXPECT_NEAR(curtains->downCurtainNew->anchoredPosition().y, curtains->downCurtainPosY, 0.01f);
    EXPECT_NEAR(curtains->upperCurtainNew->anchoredPosition().y, curtains->upperCurtainPosY, 0.01f);
    EXPECT_NEAR(curtains->CurtainsParent->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(curtains->CurtainsParent->anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_NEAR(curtains->BackgroundFade->color().a, 1.0f, 1e-4f);

    overlay->Hide();
    // Opening keeps the cover up for a full second, longer than the 1/3 s of HideDuration. After
    // 59 frames it still blocks; the 60th ends it.
    RunSeconds(1.0 - kFrame);
    EXPECT_TRUE(overlay->TransitionHidden());
    EXPECT_TRUE(curtains->gameObject()->activeSelf());
    loop.RunFrames(1);
    EXPECT_FALSE(overlay->TransitionHidden());
    EXPECT_FALSE(curtains->gameObject()->activeSelf());
    EXPECT_NEAR(curtains->downCurtainNew->anchoredPosition().y, -0.5f * h, 0.01f);
    EXPECT_NEAR(curtains->upperCurtainNew->anchoredPosition().y, 0.5f * h, 0.01f);
    EXPECT_NEAR(curtains->CurtainsParent->localScale().x, 7.0f, 1e-3f);
    EXPECT_NEAR(curtains->BackgroundFade->color().a, 0.0f, 1e-4f);
    EXPECT_TRUE(TapGetsThrough());
}

TEST_F(LoadingCanvasTest, AShowDuringTheOpeningClosesAgainFromWhereTheCurtainsAre) {
    FinishFirstLoad();
    overlay->Show();
    // Past the 0.5 s closing, so the opening starts from fully shut curtains.
    RunSeconds(0.55);
    overlay->Hide();
    RunSeconds(0.4);
    const float midway = curtains->downCurtainNew->anchoredPosition().y;
    ASSERT_LT(midway, curtains->downCurtainPosY - 50.0f);  // well on its way down
    overlay->Show();
    loop.RunFrames(1);
    const float next = curtains->downCurtainNew->anchoredPosition().y;
    // The lower curtain opens downwards, so closing raises y. A restart from the open position
    // would fall below midway, and a jump to shut would fail the next check.
    EXPECT_GT(next, midway);  // closing again, from where it was, not from the open position
    EXPECT_LT(next, curtains->downCurtainPosY);
    RunSeconds(0.5);
    EXPECT_NEAR(curtains->downCurtainNew->anchoredPosition().y, curtains->downCurtainPosY, 0.01f);
    // The interrupted opening never ends: the curtains stay shut and input stays blocked.
    RunSeconds(1.0);
    // Left alone, the opening would have ended 0.6 s after the second Show, switching the curtains
    // off; about 1.5 s have now passed.
    EXPECT_TRUE(curtains->gameObject()->activeSelf());
    EXPECT_TRUE(overlay->TransitionHidden());
    EXPECT_NEAR(curtains->downCurtainNew->anchoredPosition().y, curtains->downCurtainPosY, 0.01f);
}

TEST_F(LoadingCanvasTest, EachCloseShowsOneMatchingDecorationAndAllOfThemTurnUp) {
    FinishFirstLoad();
    const auto shown = [this](const char* parentPath, const char* prefix) {
        std::vector<int> on;
        Transform* parent = curtains->transform()->Find(parentPath);
        for (int i = 0; i < parent->childCount(); ++i) {
            GameObject* child = parent->GetChild(i)->gameObject();
            // rfind from position 0 tests for a leading prefix. It is needed under "Curtains",
            // which also holds the two curtains themselves.
            if (child->name().rfind(prefix, 0) == 0 && child->activeSelf()) on.push_back(i);
        }
        return on;
    };
    std::set<int> seen;
    // With three decorations drawn evenly, 40 rounds miss one with a chance of about 3 in ten
    // million.
    for (int round = 0; round < 40; ++round) {
        overlay->Show();
        const int k = curtains->DecorationIndex();
        // Asserted, not just expected, because k picks a child below.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        seen.insert(k);
        EXPECT_EQ(shown("Curtains/DownCurtain", "Down").size(), 1u);
        EXPECT_EQ(shown("Curtains/UpperCurtain", "Upper").size(), 1u);
        EXPECT_EQ(shown("Curtains", "Middle").size(), 1u);
        // The middle decorations start at child 2. Cutting the six letters of "Middle" leaves the
        // suffix shared with the lower curtain's piece: MiddleA needs DownA.
        const std::string name =
            curtains->transform()->Find("Curtains")->GetChild(2 + k)->gameObject()->name();
        EXPECT_TRUE(curtains->transform()
                        ->Find(("Curtains/DownCurtain/Down" + name.substr(6)).c_str())
                        ->gameObject()
                        ->activeSelf())
            << name;
        overlay->Hide();
        // Just over the one-second opening, so each round starts with the curtains put away.
        RunSeconds(1.05);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace screenstest

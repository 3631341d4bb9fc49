// Fades, scales, press feedback, floating labels, popups and per-resolution offsets, driven by real time
// through the frame loop and by pointer events through the event system.
#include <gtest/gtest.h>

#include "engine/anim/TweenSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/AdaptivePosY.h"
#include "game/ui/framework/ButtonAnimationController.h"
#include "game/ui/framework/ButtonFloatingText.h"
#include "game/ui/framework/Popup.h"
#include "game/ui/framework/UIAnimationSequence.h"
#include "game/ui/framework/UIFade.h"
#include "game/ui/framework/UIScale.h"

using namespace Engine;
using namespace DEV::Scripts::UI;

namespace {

// Each test here builds its widgets under the canvas made in SetUp, starts an animation with a
// direct call or a pointer event, runs a counted number of frames and reads back alpha, scale or
// position. The tween system registered with the loop moves the values, so a change seen before
// the next RunFrames was made by the call itself. Frames count as 1/60 s. The clock, the screen
// size and the running tweens are shared beyond one fixture, which is why SetUp and TearDown both
// reset state.
class WidgetAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::ResetClock();
        Screen::SetSize(540, 960);
        Tweens::KillAll();
        loop.AddSystem(&tweens);
        GameObject* c = CreateUiObject("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        root = c->transform();
    }
    void TearDown() override {
        Tweens::KillAll();
        // The fade test leaves the scale at 0.1, so it is put back here for whatever runs next.
        Time::SetTimeScale(1);
        Time::ResetClock();
    }
    static float Seconds(int frames) { return static_cast<float>(frames) / 60.0f; }
    // Declared before the loop, whose initialiser takes a reference to it; members are built in
    // declaration order.
    World world;
    FrameLoop loop{world};
    TweenSystem tweens;
    Transform* root = nullptr;
};

TEST_F(WidgetAnimationTest, FadeStartsAtFromPlaysAndHidesOnRealTime) {
    GameObject* go = CreateUiObject("Panel", root);
    auto* group = go->AddComponent<CanvasGroup>();
    auto* fade = go->AddComponent<UIFade>();
    // No ConstructionScope is open, so the fade wakes as it is added and sets its start alpha with
    // no frame run.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Time::SetTimeScale(0.1f);  // slow motion does not slow the interface
    fade->Play();
    // On scaled time these 24 frames would count as 0.04 s and the fade would still be near its
    // start.
    loop.RunFrames(24);  // 0.4 real seconds, past the 0.35 s fade
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    fade->Hide();
    loop.RunFrames(2);  // early in the 0.175 s fade out (later, OutBack swings below zero and clamps)
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    fade->Play();  // completes the running hide first (alpha 0), then fades in again
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    fade->ResetFrom();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    fade->ResetTo();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(fade->Duration(), 0.35f);
}

TEST_F(WidgetAnimationTest, ScaleHideThenPlayRestartsFromScaleFromAtOnce) {
    GameObject* go = CreateUiObject("Card", root);
    UIScale* scale = nullptr;
    {
        // Awake waits for the end of this scope, so the fields are set before the component
        // applies scaleFrom. Without it the 0.5 start scale would come too late to be picked up.
        ConstructionScope building;
        scale = go->AddComponent<UIScale>();
        scale->useThisTransform = true;
        scale->scaleFrom = {0.5f, 0.5f, 0.5f};
    }
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(scale->IsActive());
    scale->Play();
    EXPECT_TRUE(scale->IsActive());
    loop.RunFrames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-5f);
    scale->Hide();
    // IsActive follows the last request, not the picture: it is already false while the card is
    // still shrinking.
    EXPECT_FALSE(scale->IsActive());
    loop.RunFrames(3);
    const float shrinking = go->transform()->localScale().x;
    EXPECT_LT(shrinking, 1.0f);
    scale->Play();
    EXPECT_EQ(go->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));  // no waiting for the hide
    loop.RunFrames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-5f);
    scale->Hide();
    // These 12 frames are 0.2 s. A hide that went back to scaleFrom would leave 0.5 here instead
    // of 0.
    loop.RunFrames(12);  // half the duration with the default easing: to zero, not to scaleFrom
    EXPECT_NEAR(go->transform()->localScale().x, 0.0f, 1e-5f);
}

TEST_F(WidgetAnimationTest, PressFeedbackFollowsThePointer) {
    EventSystem events;
    GameObject* go = CreateUiObject("Button", root);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({300, 150});
    go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    auto* anim = go->AddComponent<ButtonAnimationController>();
    // The first point is the middle of the 540 x 960 screen, where the button lies. Being 150
    // high, it reaches 75 above its centre, to y = 555, so y = 900 is well clear of it.
    const Vector2 on{270, 480}, off{270, 900};
    auto scale = [&] { return go->transform()->localScale().x; };

    // This event system is not in the loop; it handles the event inside the call, so pressed can
    // be read at once while the scale still needs frames.
    events.ProcessPointer({1, PointerPhase::Down, on});
    EXPECT_TRUE(anim->pressed);
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 0.9f, 1e-5f);
    events.ProcessPointer({1, PointerPhase::Move, off});  // dragged off
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 1.0f, 1e-5f);
    // The press and the scale are tracked apart: leaving the button restores its size but keeps
    // the press, which lets the same pointer shrink it again on return.
    EXPECT_TRUE(anim->pressed);
    events.ProcessPointer({1, PointerPhase::Move, on});  // and back on
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 0.9f, 1e-5f);
    events.ProcessPointer({1, PointerPhase::Move, off});
    events.ProcessPointer({1, PointerPhase::Up, off});  // released outside
    EXPECT_FALSE(anim->pressed);
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 1.0f, 1e-5f);

    button->SetInteractable(false);
    events.ProcessPointer({1, PointerPhase::Down, on});
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 1.0f, 1e-5f);
    EXPECT_FALSE(anim->pressed);
    // Ends pointer 1's press while the button is still disabled, so the next press starts afresh
    // with another pointer id.
    events.ProcessPointer({1, PointerPhase::Up, on});
    button->SetInteractable(true);
    anim->SetPressedScale({0.8f, 0.8f, 0.8f});
    events.ProcessPointer({2, PointerPhase::Down, on});
    loop.RunFrames(12);
    EXPECT_NEAR(scale(), 0.8f, 1e-5f);
    events.ProcessPointer({2, PointerPhase::Up, on});
}

TEST_F(WidgetAnimationTest, FloatingTextRisesFadesInThenOut) {
    GameObject* go = CreateUiObject("Plus", root);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({200, 60});
    ButtonFloatingText* floating = nullptr;
    {
        // The colour and the slide distance must be in place before the label wakes, since waking
        // moves it to its start and clears its alpha.
        ConstructionScope building;
        auto* text = go->AddComponent<Text>();
        text->SetColor({1, 0.8f, 0, 1});
        floating = go->AddComponent<ButtonFloatingText>();
        floating->slideOutYPosition = 100;
    }
    auto* text = go->GetComponent<Text>();
    // Minus the label's height of 60, so it starts one full height below zero.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -60);
    EXPECT_FLOAT_EQ(text->color().a, 0);
    floating->Show();
    loop.RunFrames(16);  // past the 0.25 s rise
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(text->color().a, 1, 1e-5f);
    // Green keeps its 0.8, which shows that the fade touches alpha and leaves the colour alone.
    EXPECT_NEAR(text->color().g, 0.8f, 1e-5f);
    // A restart would put y back to -60 within the call, as the last Show of this test does.
    floating->Show();  // the fade out is pending: nothing restarts
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1e-3f);
    loop.RunFrames(10);  // in the delay
    EXPECT_NEAR(text->color().a, 1, 1e-5f);
    // By now 66 frames, or 1.1 s, have passed since the first Show, enough for the rise, the delay
    // and the fade out.
    loop.RunFrames(40);
    EXPECT_NEAR(text->color().a, 0, 1e-5f);
    floating->Show();  // finished: shows again from below
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -60);
}

TEST_F(WidgetAnimationTest, PopupBlocksWhileShownAndResetsBeforeTheFirstFrame) {
    GameObject* popupObject = CreateUiObject("Popup", root);
    GameObject* background = CreateUiObject("Dim", popupObject->transform());
    GameObject* window = CreateUiObject("Window", popupObject->transform());
    auto* group = background->AddComponent<CanvasGroup>();
    UIFade* fade = nullptr;
    UIScale* scale = nullptr;
    Popup* popup = nullptr;
    {
        // The sequences and parts are wired before anything wakes. The listeners hold raw pointers
        // to the fade and the scale, which live in the same popup hierarchy as the sequence that
        // calls them.
        ConstructionScope building;
        fade = background->AddComponent<UIFade>();
        fade->fadeTo = 0.7f;
        scale = window->AddComponent<UIScale>();
        scale->useThisTransform = true;
        auto* seq = popupObject->AddComponent<UIAnimationSequence>();
        UIAnimationSequence::AnimationData in, out;
        in.action.AddListener([fade] { fade->Play(); });
        in.action.AddListener([scale] { scale->Play(); });
        out.action.AddListener([fade] { fade->Hide(); });
        out.action.AddListener([scale] { scale->Hide(); });
        seq->openSequence.push_back(std::move(in));
        seq->closeSequence.push_back(std::move(out));
        popup = popupObject->AddComponent<Popup>();
        popup->SetParts(group, fade, scale);
    }
    // A value that neither end of the fade uses, so the zero read after one frame must come from
    // the reset.
    group->SetAlpha(0.4f);
    loop.RunFrames(1);  // Start resets
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    popup->Show();
    EXPECT_TRUE(group->blocksRaycasts());
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 0.7f);
    EXPECT_NEAR(window->transform()->localScale().x, 1.0f, 1e-5f);
    popup->Hide();
    // Blocking ends inside Hide, before the fade out has run a frame, so a closing popup no longer
    // holds up input while it is still visible.
    EXPECT_FALSE(group->blocksRaycasts());
    loop.RunFrames(30);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(window->transform()->localScale().x, 0.0f, 1e-5f);
    // Turned on by hand so that Reset has something to undo.
    popup->BlocksRaycasts(true);
    popup->Reset();
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(scale->IsActive());
}

TEST_F(WidgetAnimationTest, EveryMatchingResolutionAddsItsOffset) {
    Screen::SetSize(1080, 1920);
    auto make = [&](std::vector<ResolutionPosYTuple> tuples) {
        // The scope closes as the lambda returns, after the base height of 100 and the tuples are
        // set; the offsets are then added to that height.
        ConstructionScope building;
        GameObject* go = CreateUiObject("Title", root);
        go->transform()->SetLocalPosition({0, 100, 0});
        go->AddComponent<AdaptivePosY>()->SetResolutionPosYTuples(std::move(tuples));
        return go->transform();
    };
    // The second entry is half a pixel off in both dimensions and still matches, so y is 100 + 30
    // + 12 = 142; the third does not match.
    Transform* both = make({{1080, 1920, 30}, {1080.5f, 1919.5f, 12}, {1170, 2532, 99}});
    EXPECT_FLOAT_EQ(both->localPosition().y, 142);
    // A width of 1081 is a whole pixel off and fails even though the height is exact, so both
    // dimensions have to match.
    Transform* none = make({{1170, 2532, 99}, {1081, 1920, 5}});
    EXPECT_FLOAT_EQ(none->localPosition().y, 100);
    // TearDown does not restore the screen size, so the test does it itself.
    Screen::SetSize(540, 960);
}

}  // namespace

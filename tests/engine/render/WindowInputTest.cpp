// The SDL window's event translation under Xvfb: mouse and fingers become pointers in drawable pixels with
// the origin at the bottom-left, keys become key codes, focus loss pauses the application and lets go of held
// pointers, and closing asks the frame loop to quit. Events are pushed into SDL's real queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/AppLifecycle.h"
#include "engine/render/Window.h"

using namespace Engine;

namespace {

// Pushes hand-made SDL events, runs a frame and reads what became of them in Input, AppLifecycle,
// Screen and the loop. SetUp adds the window to the loop ahead of the InputSystem, and a pushed
// event has no visible effect until the next RunFrames. Input and AppLifecycle are static, so they
// are reset on both sides of each test.
class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Skipping leaves SetUp with a null window. The test body is then not run but TearDown
        // still is, which is why TearDown touches only static state.
        if (!display || !*display) GTEST_SKIP() << "No DISPLAY: window tests run under xvfb-run (make test)";
        Input::Reset();
        WindowDef def;
        def.width = 200;
        def.height = 400;
        def.msaaSamples = 0;
        // Unmapped, so the X server never moves the focus on its own when other tests open windows.
        def.hidden = true;
        std::string error;
        window = Window::Open(def, &error);
        ASSERT_TRUE(window) << error;
        loop.AddSystem(window.get());
        loop.AddSystem(&input);
        loop.RunFrames(1);  // let the window's own start-up events through
        // The start-up frame may have left input or a pause behind, so both are cleared again
        // before the test begins.
        Input::Reset();
        AppLifecycle::SetPaused(false);
    }
    void TearDown() override {
        AppLifecycle::SetPaused(false);
        Input::Reset();
    }
    // SDL_PushEvent returns 1 when the event is queued, 0 when it is filtered out and a negative
    // number on error. The event is taken by value, so a caller can alter its own copy and push it
    // again.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL_Event is a union, so the type decides which member may be filled. Positions are in
    // window units, with y growing downwards.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = 0;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = 0;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, with y measured from the
    // top.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }

    World world;
    FrameLoop loop{world};
    std::unique_ptr<Window> window;
    InputSystem input;
};

TEST_F(WindowInputTest, ScreenSizeIsTheDrawable) {
    EXPECT_EQ(Screen::width(), window->drawableWidth());
    EXPECT_EQ(Screen::height(), window->drawableHeight());
    EXPECT_GT(Screen::width(), 0);
}

TEST_F(WindowInputTest, MouseIsPointerZeroInBottomLeftPixels) {
    // Mouse events use window units and pointers use drawable pixels; the two differ on
    // high-density displays, hence the scale factors.
    const float sx = static_cast<float>(window->drawableWidth()) / static_cast<float>(window->width());
    const float sy = static_cast<float>(window->drawableHeight()) / static_cast<float>(window->height());
    const float h = static_cast<float>(window->drawableHeight());
    Push(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is not a pointer
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    loop.RunFrames(1);
    ASSERT_EQ(Input::pointers().size(), 1u);
    EXPECT_EQ(Input::pointers()[0].pointerId, 0);
    EXPECT_FLOAT_EQ(Input::pointers()[0].position.x, 10 * sx);
    // The y axis is flipped: with a drawable 400 high and a scale of 1, y = 20 becomes 380.
    EXPECT_FLOAT_EQ(Input::pointers()[0].position.y, h - 20 * sy);
    EXPECT_TRUE(Input::anyPointerDown());
    Push(Mouse(SDL_MOUSEMOTION, 30, 60));
    loop.RunFrames(1);
    // The delta counts from the press at (10, 20), not from the hover at (5, 5): 30 - 10 = 20
    // across, and 40 down becomes -40.
    EXPECT_FLOAT_EQ(Input::pointers()[0].delta.x, 20 * sx);
    EXPECT_FLOAT_EQ(Input::pointers()[0].delta.y, -40 * sy);
    Push(Mouse(SDL_MOUSEBUTTONUP, 30, 60));
    loop.RunFrames(1);
    EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(WindowInputTest, FingersArePointersOneAndUp) {
    const float w = static_cast<float>(window->drawableWidth()),
                h = static_cast<float>(window->drawableHeight());
    // SDL's finger ids can be any number; they are mapped to small pointer ids starting at 1,
    // since 0 is the mouse.
    Push(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    Push(Finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f));
    loop.RunFrames(1);
    ASSERT_EQ(Input::pointers().size(), 2u);
    EXPECT_EQ(Input::pointers()[0].pointerId, 1);
    EXPECT_EQ(Input::pointers()[1].pointerId, 2);
    EXPECT_FLOAT_EQ(Input::pointers()[0].position.x, 0.25f * w);
    EXPECT_FLOAT_EQ(Input::pointers()[0].position.y, 0.25f * h);
    // The first finger lifts; a new finger takes the freed id.
    Push(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    Push(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));
    loop.RunFrames(1);
    ASSERT_EQ(Input::pointers().size(), 2u);
    // Both events fall in one frame, so the lift must free id 1 before the new finger asks for it.
    // The remaining finger moves to the front of the list, so a pointer's index does not tell its
    // id.
    EXPECT_EQ(Input::pointers()[0].pointerId, 2);
    EXPECT_EQ(Input::pointers()[1].pointerId, 1);
}

TEST_F(WindowInputTest, KeysFocusLossAndQuit) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_r;
    Push(key);
    loop.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    key.type = SDL_KEYUP;
    Push(key);
    loop.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));

    int heard = 0;
    bool last = false;
    const int id = AppLifecycle::AddPauseListener([&](bool p) { ++heard, last = p; });
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    loop.RunFrames(1);
    ASSERT_EQ(Input::pointers().size(), 1u);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    loop.RunFrames(1);
    EXPECT_TRUE(AppLifecycle::paused());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(last);
    EXPECT_TRUE(Input::pointers().empty()) << "a held drag must not stick while away";
    // Focus returns and the application goes to the background within the same frame. The two
    // reasons to pause are kept apart, so regaining focus must not resume while the other still
    // holds.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    SDL_Event bg{};
    bg.type = SDL_APP_DIDENTERBACKGROUND;
    Push(bg);
    loop.RunFrames(1);
    EXPECT_TRUE(AppLifecycle::paused()) << "still in the background";
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    Push(bg);
    loop.RunFrames(1);
    EXPECT_FALSE(AppLifecycle::paused());
    EXPECT_FALSE(last);
    // The listener holds references to this test's locals, so it has to go before they do;
    // TearDown calls SetPaused after they are gone.
    AppLifecycle::RemovePauseListener(id);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    loop.RunFrames(1);
    EXPECT_TRUE(window->quitRequested());
    EXPECT_TRUE(loop.quitRequested());
}

}  // namespace

// SDL2 window, GL ES 3.0 context (through EGL, also on the desktop), and the translation of SDL's events.
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/AppLifecycle.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

namespace {

// Opens an SDL window with a GL ES 3.0 context and turns SDL events into engine input, screen
// sizes and pause state. Open tries the window with multisampling and then without, and hands the
// finished Impl to a Window. PollInput, PumpEvents and WaitEvents all feed events to Impl::Handle,
// which translates keys here and converts pointer positions with the sizes cached by UpdateSize.
// Those sizes must therefore be refreshed after each size change, or pointers land in the wrong
// place.
KeyCode MapKey(SDL_Keycode k) {
    // SDL's letter keycodes are consecutive, so the offset carries over: SDLK_c is 2 past SDLK_a
    // and gives KeyCode::A + 2. This needs KeyCode to list its letters, digits and function keys
    // in the same unbroken order.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the phone's back button
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            // Handle drops keys that map to None, so a new key has to be added here before Input
            // can see it.
            return KeyCode::None;
    }
}

// Pause reasons; the application is paused while any holds.
enum PauseReason : unsigned { kFocusLost = 1, kMinimised = 2, kBackground = 4 };

}  // namespace

// The state behind a Window, kept out of the header so that users of Window do not need SDL's
// headers.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // A copy, because Handle still reads pauseOnFocusLoss from it long after Open has returned.
    WindowDef def;
    bool quit = false;
    bool focused = true;
    bool fullscreen = false;
    // A mask of PauseReason bits; change it through SetReason so that AppLifecycle hears about it.
    unsigned pauseReasons = 0;
    int drawableW = 0, drawableH = 0, pointsW = 0, pointsH = 0;
    // True only between an injected mouse Down and its Up or Cancel; motion and release are
    // ignored otherwise.
    bool mouseDown = false;
    std::map<SDL_FingerID, int> fingers;  // SDL finger -> our pointer id (1 and up)
    std::string screenshotFolder;
    int screenshotCount = 0;

    // Caches the size in points and in pixels and passes the pixel size to Screen. Call it after
    // anything that may resize the window.
    void UpdateSize() {
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        SDL_GL_GetDrawableSize(window, &drawableW, &drawableH);
        // Used when SDL cannot tell the display's density.
        float dpi = 160.0f;
        float ddpi = 0, hdpi = 0, vdpi = 0;
        // The display's figure is scaled by pixels per point: 160 on a window 540 points and 1080
        // pixels wide becomes 320.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0)
            dpi = ddpi * (pointsW > 0 ? static_cast<float>(drawableW) / static_cast<float>(pointsW) : 1.0f);
        // At least 1 by 1, so code that divides by the screen size does not meet a zero.
        Screen::SetSize(std::max(1, drawableW), std::max(1, drawableH), dpi);
    }
    // Scales window points to pixels and flips y, as SDL counts down from the top. With 540x960
    // points on 1080x1920 pixels, (100, 60) becomes (200, 1920 - 120) = (200, 1800).
    Vector2 FromPoints(int x, int y) const {
        const float sx = pointsW > 0 ? static_cast<float>(drawableW) / static_cast<float>(pointsW) : 1.0f;
        const float sy = pointsH > 0 ? static_cast<float>(drawableH) / static_cast<float>(pointsH) : 1.0f;
        return {static_cast<float>(x) * sx, static_cast<float>(drawableH) - static_cast<float>(y) * sy};
    }
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y down, so they
    // scale straight to pixels without the point size.
    Vector2 FromFinger(float x, float y) const {
        return {x * static_cast<float>(drawableW), (1.0f - y) * static_cast<float>(drawableH)};
    }
    // Returns the pointer id of a finger. An unknown finger gets -1, or with create the lowest id
    // not in use: if 1 and 2 are down and 1 lifts, the next finger becomes 1 again. Id 0 is kept
    // for the mouse.
    int FingerId(SDL_FingerID f, bool create) {
        auto it = fingers.find(f);
        if (it != fingers.end()) return it->second;
        if (!create) return -1;
        int id = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& kv) { return kv.second == id; }))
            ++id;
        fingers[f] = id;
        return id;
    }
    // Held pointers are let go when the window loses focus, so a drag never sticks.
    void CancelPointers() {
        // Only pointers that are down get a Cancel. Once the records are cleared, later moves or
        // releases of the same press find no match and are dropped until a new press.
        if (mouseDown) Input::InjectPointer({0, PointerPhase::Cancel, {}});
        mouseDown = false;
        for (auto& [f, id] : fingers)
            Input::InjectPointer({id, PointerPhase::Cancel, {}});
        fingers.clear();
    }
    // Sets or clears one bit and pauses while any is left. Losing focus (1) and then going to the
    // background (4) gives 5; coming to the foreground leaves 1, so the application stays paused
    // until focus returns.
    void SetReason(unsigned reason, bool on) {
        pauseReasons = on ? (pauseReasons | reason) : (pauseReasons & ~reason);
        AppLifecycle::SetPaused(pauseReasons != 0);
    }
    void Handle(const SDL_Event& e);
};

void Window::Impl::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit = true;
            // The quit flag is set regardless, so quitRequested also works when no frame loop is
            // current.
            if (FrameLoop* loop = FrameLoop::Current()) loop->RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both background events lead here; the second finds no held pointers and the bit
            // already set, so repeating it changes nothing in the mask.
            CancelPointers();
            SetReason(kBackground, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetReason(kBackground, false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    UpdateSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    CancelPointers();
                    // Pointers are cancelled even when the definition asks not to pause, since
                    // their release may go to another window.
                    if (def.pauseOnFocusLoss) SetReason(kFocusLost, true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    // Needs no check of pauseOnFocusLoss: clearing a bit that was not set leaves
                    // the mask as it is.
                    SetReason(kFocusLost, false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetReason(kMinimised, true);
                    break;
                // A minimised window can come back maximised, so both events lift the pause.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetReason(kMinimised, false);
                    UpdateSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id. They are skipped because the
            // finger events already deliver them, and one touch would otherwise arrive as two
            // pointers.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = true;
            Input::InjectPointer({0, PointerPhase::Down, FromPoints(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Hovering is not reported; Input hears of mouse motion only during a press.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
            Input::InjectPointer({0, PointerPhase::Move, FromPoints(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded press is dropped, for example when focus loss has
            // already cancelled it.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown)
                break;
            mouseDown = false;
            Input::InjectPointer({0, PointerPhase::Up, FromPoints(e.button.x, e.button.y)});
            break;
        case SDL_FINGERDOWN:
            // Only a finger going down may create an id; motion and release look up an existing
            // one.
            Input::InjectPointer({FingerId(e.tfinger.fingerId, true), PointerPhase::Down,
                                  FromFinger(e.tfinger.x, e.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            if (const int id = FingerId(e.tfinger.fingerId, false); id > 0)
                Input::InjectPointer({id, PointerPhase::Move, FromFinger(e.tfinger.x, e.tfinger.y)});
            break;
        case SDL_FINGERUP:
            if (const int id = FingerId(e.tfinger.fingerId, false); id > 0) {
                Input::InjectPointer({id, PointerPhase::Up, FromFinger(e.tfinger.x, e.tfinger.y)});
                // Erased after the Up has been injected, which frees the id for the next finger.
                fingers.erase(e.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // Key repeats from holding a key are dropped, so Input gets one press, and F11 does
            // not flicker between modes.
            if (down && e.key.repeat) break;
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key != KeyCode::None) Input::InjectKey(key, down);
            // The key has already gone to Input at this point, so the game sees F11 and F12 as
            // well.
            if (down && key == KeyCode::F11) {
                fullscreen = !fullscreen;
                SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                UpdateSize();
            }
            // Names count up from screenshot-1.png for each window. Without a render system the
            // request is skipped and no number is used up.
            if (down && key == KeyCode::F12 && !screenshotFolder.empty())
                if (RenderSystem* rs = RenderSystem::Current())
                    rs->RequestScreenshot(screenshotFolder + "screenshot-" +
                                          std::to_string(++screenshotCount) + ".png");
            break;
        }
        default:
            break;
    }
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Returns null on failure, with the reason in error if that is given. SDL's video and events are
// started here and stopped by the destructor, or before returning when no window could be made.
std::unique_ptr<Window> Window::Open(const WindowDef& def, std::string* error) {
    auto fail = [error](const std::string& why) -> std::unique_ptr<Window> {
        if (error) *error = why;
        return nullptr;
    };
    // GL ES through EGL on every platform, so the desktop runs the phone's shaders.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Keeps mouse input from also arriving as finger events, which would report each click twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(std::string("SDL video: ") + SDL_GetError());

    auto impl = std::make_unique<Impl>();
    impl->def = def;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // With 4 samples asked for, the tries are 4 and then 0. The window is made anew for each, as
    // its pixel format is chosen from these attributes at creation.
    for (int samples : {std::max(0, def.msaaSamples), 0}) {
        // Clears what an earlier try or other code has set; the attributes must all be in place
        // before SDL_CreateWindow.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        impl->window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(64, def.width), std::max(64, def.height), flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        if (impl->context) break;
        // A window without a context is of no use to the next try, so it goes before the loop
        // continues.
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
        // When no multisampling was asked for, the list is 0 and 0; this stops the same attempt
        // from running twice.
        if (samples == 0) break;
    }
    if (!impl->window || !impl->context) {
        const std::string why = std::string("cannot open a GL ES 3.0 window: ") + SDL_GetError();
        // Balances the SDL_InitSubSystem above, because no Window exists whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(why);
    }
    // The swap interval belongs to the current context, so this comes before it is set.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Asks for adaptive vsync (-1) first, which swaps late frames at once, and falls back to plain
    // vsync where that is not supported.
    if (def.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!def.vsync) SDL_GL_SetSwapInterval(0);
    impl->fullscreen = def.fullscreen;
    // Gives Screen its size before the first frame, without waiting for a resize event.
    impl->UpdateSize();
    Log::Info("Window {}x{} points, {}x{} pixels", impl->pointsW, impl->pointsH, impl->drawableW,
              impl->drawableH);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::~Window() {
    // The context goes before its window, and SDL's subsystems last, since both depend on them.
    if (_impl->context) SDL_GL_DeleteContext(_impl->context);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PollInput() {
    PumpEvents();
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        _impl->Handle(e);
}

// The wait takes one event off the queue, so that one is handled here before the rest are pumped.
// A negative timeout, which SDL reads as waiting without end, becomes 0.
void Window::WaitEvents(int timeoutMs) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::max(0, timeoutMs))) {
        _impl->Handle(e);
        PumpEvents();
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_impl->window);
}

bool Window::MakeCurrent() {
    return SDL_GL_MakeCurrent(_impl->window, _impl->context) == 0;
}

int Window::width() const {
    return _impl->pointsW;
}
int Window::height() const {
    return _impl->pointsH;
}
int Window::drawableWidth() const {
    return _impl->drawableW;
}
int Window::drawableHeight() const {
    return _impl->drawableH;
}
bool Window::fullscreen() const {
    return _impl->fullscreen;
}

void Window::SetFullscreen(bool on) {
    // Recorded here so that the next F11 toggles from the mode set by code.
    _impl->fullscreen = on;
    SDL_SetWindowFullscreen(_impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _impl->UpdateSize();
}

bool Window::quitRequested() const {
    return _impl->quit;
}
bool Window::focused() const {
    return _impl->focused;
}

void Window::SetScreenshotFolder(std::string folder) {
    // Ends the folder with a slash because Handle joins the file name straight onto it; an empty
    // string stays empty and keeps F12 off.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    _impl->screenshotFolder = std::move(folder);
}

}  // namespace Engine

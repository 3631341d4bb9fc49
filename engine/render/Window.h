// The SDL window with its GL ES 3.0 context: portrait by default, resizable, high-DPI aware, vsync. As a
// frame loop system it pumps the platform's events each frame: pointers and keys go to Input (drawable
// pixels, bottom-left origin), size changes to Screen, focus loss and backgrounding to AppLifecycle.
#pragma once

#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace Engine {

/// How the window opens.
struct WindowDef {
    std::string title = "Jointblade";
    int width = 540;   ///< Screen points.
    int height = 960;  ///< Screen points.
    bool resizable = true;
    bool highDpi = true;  ///< Drawable in device pixels on high-DPI screens.
    bool vsync = true;
    int msaaSamples = 4;           ///< Multisampling (falls back to none when unavailable).
    bool fullscreen = false;       ///< Desktop-sized fullscreen.
    bool hidden = false;           ///< Opens unmapped (tests).
    bool pauseOnFocusLoss = true;  ///< Pause when another window takes the focus.
};

/// The game's window. Add it to the frame loop before the input system.
class Window final : public EngineSystem {
public:
    /// Opens a window and its context; null (with the reason) when the platform cannot.
    static std::unique_ptr<Window> Open(const WindowDef& def, std::string* error = nullptr);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Frame phase 1: handles every pending platform event.
    void PollInput() override;
    /// Handles pending events outside the frame loop (while paused).
    void PumpEvents();
    /// Sleeps until an event arrives or the timeout passes, then handles the events (milliseconds).
    void WaitEvents(int timeoutMs);
    /// Shows the drawn frame.
    void SwapBuffers();
    /// Makes this window's context current; false when it cannot be.
    bool MakeCurrent();

    /// Size in screen points.
    int width() const;
    int height() const;
    /// Size in pixels of the drawable (what Screen reports).
    int drawableWidth() const;
    int drawableHeight() const;
    /// Desktop-sized fullscreen (F11 toggles it).
    bool fullscreen() const;
    void SetFullscreen(bool on);
    /// The user closed the window or the system asked the app to end.
    bool quitRequested() const;
    /// Whether the window has the keyboard focus.
    bool focused() const;
    /// Where F12 screenshots go (a folder; empty disables the key).
    void SetScreenshotFolder(std::string folder);

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine

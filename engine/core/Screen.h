// The drawable surface's size in pixels: set by the window (or left at the headless default).
#pragma once

namespace Engine {

/// Size of the drawable area. Screen points have their origin at the bottom-left, y up, in pixels.
class Screen {
public:
    /// Width in pixels (default 540 when no window exists).
    static int width();
    /// Height in pixels (default 960 when no window exists).
    static int height();
    /// Pixels per inch, for high-DPI scaling (default 160).
    static float dpi();
    /// Set by the window when it opens or changes size.
    static void SetSize(int width, int height, float dpi = 160.0f);
};

}  // namespace Engine

// What a run shows and plays: the window (unless headless), the renderer (GL or the null GPU), input, audio
// (SDL_mixer or silence) and, until the game's own scenes exist, the sandbox scene.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Engine {
class FrameLoop;
class Window;
class RenderSystem;
class InputSystem;
class AudioSystem;
}  // namespace Engine

namespace Jointblade {

struct LaunchOptions;

/// Joins the platform systems to a frame loop for the length of a run.
class Presentation {
public:
    /// Opens everything the options ask for and adds it to the loop (window first, then input, then render).
    Presentation(const LaunchOptions& options, Engine::FrameLoop& loop);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    /// Whether a window is open.
    bool windowed() const { return _window != nullptr; }
    /// Builds the sandbox scene and starts its music.
    void LoadSandbox();
    /// Before a frame: sleeps while the application is paused, and returns the real seconds the coming frame
    /// covers (the wall clock with the frame-rate cap applied, or the virtual frame when headless).
    double BeginFrame(int frameIndex, int frameCount);
    /// After the last frame: makes sure a requested screenshot was written.
    void Finish();

private:
    const LaunchOptions& _options;
    Engine::FrameLoop& _loop;
    std::unique_ptr<Engine::Window> _window;
    std::unique_ptr<Engine::InputSystem> _input;
    std::unique_ptr<Engine::RenderSystem> _render;
    std::unique_ptr<Engine::AudioSystem> _audio;
    int _pauseListener = 0;
    bool _screenshotRequested = false;
    std::chrono::steady_clock::time_point _last;
};

}  // namespace Jointblade

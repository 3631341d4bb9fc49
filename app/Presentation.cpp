// Window, renderer, input and audio for a run; the frame clock with its cap; pausing in the background.
#include "app/Presentation.h"

#include <thread>

#include "app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/AppLifecycle.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SandboxScene.h"
#include "engine/render/Window.h"
#include "engine/services/DataDir.h"

namespace Jointblade {

Presentation::Presentation(const LaunchOptions& options, Engine::FrameLoop& loop)
    : _options(options), _loop(loop) {
    // _window stays null both for a headless run and after a failed open. The code below therefore
    // tests _window, not the option, to learn which kind of run this is.
    if (!options.headless) {
        Engine::WindowDef def;
        def.width = options.windowWidth;
        def.height = options.windowHeight;
        std::string error;
        _window = Engine::Window::Open(def, &error);
        if (!_window)
            Engine::Log::Error("No window ({}); running headless", error);
        else
            _window->SetScreenshotFolder(Engine::DataDir::Path());
    }
    _input = std::make_unique<Engine::InputSystem>();
    _render = std::make_unique<Engine::RenderSystem>(_window.get());
    _audio = std::make_unique<Engine::AudioSystem>(Engine::AudioSystemDef{!_window});
    // The loop keeps raw pointers to these systems, so the destructor removes them, in reverse
    // order, before the members are freed.
    if (_window) _loop.AddSystem(_window.get());
    _loop.AddSystem(_input.get());
    _loop.AddSystem(_render.get());
    // The game saves through its own pause listeners; sound stops with the app.
    _pauseListener =
        Engine::AppLifecycle::AddPauseListener([](bool paused) { Engine::AudioListener::SetPause(paused); });
    Engine::SoundBank::LoadFolder(std::string(JB_DATA_DIR) + "/sounds");
    // Taken last, so the first frame's time does not include opening the window and loading the
    // sounds.
    _last = std::chrono::steady_clock::now();
}

Presentation::~Presentation() {
    Engine::AppLifecycle::RemovePauseListener(_pauseListener);
    _loop.RemoveSystem(_render.get());
    _loop.RemoveSystem(_input.get());
    if (_window) _loop.RemoveSystem(_window.get());
}

void Presentation::LoadSandbox() {
    Engine::SandboxScene::Load(std::string(JB_DATA_DIR) + "/scenes/sandbox.json");
    // Without a music clip the sandbox simply runs silent of it; no object is made.
    if (auto music = Engine::SoundBank::Get("music")) {
        auto* source = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
        source->SetClip(music);
        source->SetLoop(true);
        source->SetVolume(0.3f);
    }
}

double Presentation::BeginFrame(int frameIndex, int frameCount) {
    // Of 120 frames, the one with index 119 takes the picture. A negative count has no known last
    // frame, which leaves the picture to Finish.
    if (!_options.screenshot.empty() && frameCount >= 0 && frameIndex == frameCount - 1) {
        _render->RequestScreenshot(_options.screenshot);
        _screenshotRequested = true;
    }
    // Without a window each frame advances by the same fixed step, and neither pausing nor the cap
    // applies.
    if (!_window) return _loop.def().virtualFrameSeconds;
    // Paused: wait for the platform without running frames, then start the clock afresh.
    bool waited = false;
    // Both quit requests are checked here, or a run told to quit while paused would never leave
    // this loop.
    while (Engine::AppLifecycle::paused() && !_window->quitRequested() && !_loop.quitRequested()) {
        _window->WaitEvents(100);
        waited = true;
    }
    // Otherwise the next frame's time would contain the whole pause.
    if (waited) _last = std::chrono::steady_clock::now();
    if (_options.fpsCap > 0) {
        // At a cap of 60 a frame starts at least 16.7 ms after the last. A frame that is already
        // late does not sleep, and the time returned is measured afterwards, so it includes the
        // sleep.
        const auto frame = std::chrono::duration<double>(1.0 / _options.fpsCap);
        const auto next = _last + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
    const auto now = std::chrono::steady_clock::now();
    const double dt = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return dt;
}

void Presentation::Finish() {
    if (_options.screenshot.empty() || _screenshotRequested) return;
    // Stopped by quitting rather than after --frames: draw the state reached once more for the picture.
    _render->RequestScreenshot(_options.screenshot);
    // Drawn by hand, since the request is only made here, after the run's own frames.
    _render->Render();
    _render->Present();
}

}  // namespace Jointblade

// Helpers shared by the tests that draw: a window under Xvfb, a temporary folder, and pixel reads from
// captured frames.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

/// Skips the test when there is no X display (make test runs the suites under xvfb-run).
#define JB_SKIP_WITHOUT_DISPLAY() \
    if (!RenderTest::HasDisplay()) GTEST_SKIP() << "No DISPLAY: GPU tests run under xvfb-run (make test)"

namespace RenderTest {

/// Whether an X display is there to open windows on.
inline bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

/// A window for a test: no multisampling, so captures are exact, and no pause when another test's window
/// takes the focus. Null, with the reason in `error`, when it cannot open.
inline std::unique_ptr<Engine::Window> OpenTestWindow(std::string* error, int width = 540, int height = 960) {
    Engine::WindowDef def;
    def.width = width;
    def.height = height;
    def.msaaSamples = 0;
    def.pauseOnFocusLoss = false;
    return Engine::Window::Open(def, error);
}

/// A fresh scene for tests that read recorded frames: the clock and the render settings reset, a 540x960
/// screen, the render system in the loop, and the main camera at z = -10 looking along +Z.
inline Engine::Camera* StartRecordingScene(Engine::FrameLoop& loop, Engine::RenderSystem& render) {
    Engine::Time::ResetClock();
    Engine::RenderSettings::Reset();
    Engine::Screen::SetSize(540, 960);
    Engine::GameObject* cam = Engine::GameObject::Create("Cam");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    loop.AddSystem(&render);
    return cam->AddComponent<Engine::Camera>();
}

/// The test's scratch folder (JB_TEST_TMP when set, else a fresh one under the system temp dir).
inline std::string TempDir(const std::string& leaf) {
    const char* base = std::getenv("JB_TEST_TMP");
    std::filesystem::path dir =
        base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path() / "jb-render";
    dir /= leaf;
    std::filesystem::create_directories(dir);
    return dir.string();
}

/// An RGBA8 image, rows top-down.
struct Image {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    /// Average colour (0..255 per channel) of a square around a point given in screen pixels (bottom-left).
    Engine::Color AverageAt(float sx, float sy, int radius = 1) const {
        const int cx = static_cast<int>(sx), cy = height - 1 - static_cast<int>(sy);
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = cy - radius; y <= cy + radius; ++y)
            for (int x = cx - radius; x <= cx + radius; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                const uint8_t* p =
                    &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
                r += p[0];
                g += p[1];
                b += p[2];
                ++n;
            }
        return n ? Engine::Color(r / n, g / n, b / n, 255) : Engine::Color(0, 0, 0, 0);
    }
};

/// Perceived brightness of a 0..255 colour.
inline float Luma(const Engine::Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

}  // namespace RenderTest

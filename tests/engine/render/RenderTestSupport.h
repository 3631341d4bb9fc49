// Helpers shared by the render tests: a temporary folder, and pixel reads from captured frames.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace RenderTest {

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

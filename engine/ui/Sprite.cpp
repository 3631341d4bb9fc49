// Sprite creation: uploads to the UI texture store; files are read with stb_image.
#include "engine/ui/Sprite.h"

// Private copy of the decoder: static functions, so no other module's copy can clash at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace Engine {

// Builds sprites from raw pixels, image files or computed shapes, and shares those asked for by
// key. Every route ends in FromPixels, which flips the rows, uploads them and hands the texture to
// a new sprite. That sprite owns the texture and releases it here, once the last shared_ptr to it
// is gone. Find chooses the route from the key and remembers the result weakly, so its cache alone
// keeps no sprite alive.
Sprite::~Sprite() {
    if (_texture) UiTextures::Release(_texture);
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, const std::vector<uint8_t>& rgbaTopDown,
                                           const Vector4& border) {
    // The cast makes the product a size_t before it can overflow an int. A 2 x 3 image needs 24
    // bytes; a longer buffer is accepted and its surplus never uploaded as rows.
    if (width <= 0 || height <= 0 || rgbaTopDown.size() < static_cast<size_t>(width) * height * 4)
        return nullptr;
    // The texture store wants rows bottom-up.
    std::vector<uint8_t> flipped(rgbaTopDown.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rgbaTopDown.data() + static_cast<size_t>(y) * row, row,
                    flipped.data() + static_cast<size_t>(height - 1 - y) * row);
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Sprite> s(new Sprite());
    s->_texture = UiTextures::Create(width, height, flipped.data());
    s->_width = width;
    s->_height = height;
    s->_border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, const Vector4& border) {
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        Log::Error("Cannot read the image \"{}\": {}", path,
                   stbi_failure_reason() ? stbi_failure_reason() : "unknown");
        return nullptr;
    }
    // The 4 passed to stbi_load forces RGBA, so the buffer holds w * h * 4 bytes whatever channel
    // count n reports. The copy must be made before the free below.
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return FromPixels(w, h, pixels, border);
}

namespace {
// Coverage of a pixel by a shape given its signed distance (negative inside), with one pixel of smoothing.
uint8_t Coverage(float distance) {
    // A distance of 0 gives 127, -0.5 or less gives 255, and 0.5 or more gives 0.
    return static_cast<uint8_t>(std::clamp(0.5f - distance, 0.0f, 1.0f) * 255.0f);
}

std::vector<uint8_t> WhiteWithAlpha(int size, auto&& distance) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[(static_cast<size_t>(y) * size + x) * 4 + 3] = Coverage(distance(x + 0.5f, y + 0.5f));
    return px;
}
}  // namespace

std::shared_ptr<Sprite> Sprite::RoundedRect(int size, int radius) {
    size = std::max(2, size);
    radius = std::clamp(radius, 0, size / 2);
    const float r = static_cast<float>(radius), half = size * 0.5f;
    auto px = WhiteWithAlpha(size, [&](float x, float y) {
        // For size 96 and radius 32 the unrounded core reaches 16 from the centre. At (95.5, 48),
        // qx is 31.5 and qy is -16, so the distance is 31.5 - 32 = -0.5: fully covered.
        const float qx = std::fabs(x - half) - (half - r), qy = std::fabs(y - half) - (half - r);
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
    const float b = static_cast<float>(radius);
    return FromPixels(size, size, px, {b, b, b, b});
}

std::shared_ptr<Sprite> Sprite::Circle(int diameter) {
    diameter = std::max(2, diameter);
    const float c = diameter * 0.5f;
    // The added 0.5 pulls the edge inwards, so coverage reaches zero at radius c and the smoothing
    // is not cut off by the texture border.
    auto px = WhiteWithAlpha(diameter, [&](float x, float y) { return std::hypot(x - c, y - c) - c + 0.5f; });
    return FromPixels(diameter, diameter, px);
}

}  // namespace Engine

namespace Engine {

std::shared_ptr<Sprite> Sprite::Find(const std::string& key) {
    static std::map<std::string, std::weak_ptr<Sprite>> cache;
    if (key.empty()) return nullptr;
    // A new key gets an empty entry here, which locks to null and falls through to loading.
    if (auto live = cache[key].lock()) return live;
    std::shared_ptr<Sprite> s;
    if (key == "builtin/rounded")
        s = RoundedRect(96, 32);
    else if (key == "builtin/circle")
        s = Circle(256);
    else if (key.find("..") == std::string::npos)
        s = Load(std::string(JB_DATA_DIR) + "/" + key + ".png");
    else
        Log::Error("Sprite key \"{}\" may not leave the data folder", key);
    cache[key] = s;
    return s;
}

}  // namespace Engine

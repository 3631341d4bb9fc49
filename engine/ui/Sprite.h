// Sprites: a region of a UI texture with its pixel size and the borders used to stretch it in nine slices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

/// An image region ready to draw. Shared between images; the texture is freed with the last owner.
class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    /// Uploads RGBA8 pixels (rows top-down, as image files store them); border is left, bottom, right, top.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const std::vector<uint8_t>& rgbaTopDown,
                                              const Vector4& border = {});
    /// Loads a PNG or JPEG file; null (with an error logged) when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, const Vector4& border = {});
    /// A white rounded rectangle of size x size pixels whose corners have the radius; sliced by the radius.
    static std::shared_ptr<Sprite> RoundedRect(int size, int radius);
    /// A white disc of the given diameter in pixels, with a soft edge.
    static std::shared_ptr<Sprite> Circle(int diameter);
    /// A sprite by the key data names it with: "builtin/rounded", "builtin/circle", or a PNG below the data
    /// folder without its extension ("ui/icons/coin"). Loaded once and shared; null when it cannot be read.
    static std::shared_ptr<Sprite> Find(const std::string& key);

    TextureId texture() const { return _texture; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// Left, bottom, right and top borders in pixels.
    const Vector4& border() const { return _border; }
    /// Texture coordinates of the region (origin bottom-left).
    const Rect& uv() const { return _uv; }

private:
    Sprite() = default;
    TextureId _texture = 0;
    int _width = 0, _height = 0;
    Vector4 _border;
    Rect _uv{0, 0, 1, 1};
};

}  // namespace Engine

// Fonts: TrueType faces rasterised by FreeType into one glyph atlas per font, cached per pixel size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

/// One glyph at one pixel size: metrics in pixels and its place in the atlas.
struct FontGlyph {
    float advance = 0;   ///< Pen movement after the glyph, pixels.
    float bearingX = 0;  ///< Left edge of the bitmap from the pen, pixels.
    float bearingY = 0;  ///< Top edge of the bitmap above the baseline, pixels.
    int width = 0;       ///< Bitmap size in pixels.
    int height = 0;
    Vector2 uvMin, uvMax;  ///< Atlas coordinates (origin bottom-left).
    bool found = false;    ///< Whether the face has the character.
};

/// Vertical metrics at one pixel size.
struct FontMetrics {
    float ascender = 0;    ///< Pixels above the baseline.
    float descender = 0;   ///< Pixels below the baseline (negative).
    float lineHeight = 0;  ///< Baseline to baseline.
};

/// A font face with its glyph atlas. Use from the main thread.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Loads a TrueType or OpenType file; null (with an error logged) when it cannot be read.
    static std::shared_ptr<Font> Load(const std::string& path);
    /// The font texts use when none is set: the one given to SetDefault, else DejaVu Sans from the data
    /// folder.
    static std::shared_ptr<Font> Default();
    /// Replaces the default font.
    static void SetDefault(std::shared_ptr<Font> font);

    /// The glyph of a character at a pixel size (rasterised on first use).
    const FontGlyph& Glyph(uint32_t codepoint, int pixelSize);
    /// Line metrics at a pixel size.
    FontMetrics Metrics(int pixelSize);
    /// Kerning between two characters at a pixel size, pixels.
    float Kerning(uint32_t left, uint32_t right, int pixelSize);
    /// The atlas texture (coverage in red).
    TextureId atlas() const { return _atlas; }
    /// Bumped whenever the atlas is cleared, so cached layouts know to rebuild.
    uint32_t atlasGeneration() const { return _generation; }
    /// Moves on whenever any face's atlas is cleared.
    static uint64_t atlasClears();
    /// The file it came from.
    const std::string& path() const { return _path; }

private:
    Font() = default;
    struct Impl;
    bool Place(int w, int h, int& x, int& y);
    void ClearAtlas();

    std::unique_ptr<Impl> _impl;
    std::string _path;
    TextureId _atlas = 0;
    int _atlasSize = 1024;
    int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    uint32_t _generation = 0;
    std::unordered_map<uint64_t, FontGlyph> _glyphs;
};

}  // namespace Engine

// FreeType glyph rasterisation and shelf packing into the atlas. When the atlas fills up it is cleared and
// its generation bumped; texts notice and lay themselves out again.
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

namespace {
// Opens font files as FreeType faces and serves glyphs from one atlas texture per font. Glyph
// looks in the map first; on a miss it renders the glyph, asks Place for a free cell, copies the
// coverage there and stores the result. When Place finds no room, ClearAtlas empties map and
// texture and bumps the counters that cached layouts compare. Metrics, Kerning and Glyph share one
// face, so each sets its pixel size through Impl::Size before reading sizes from it.
FT_Library Library() {
    // Started once, on first use. If that fails the null handle stays, and later calls to Load
    // return null without another try.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) Log::Error("FreeType failed to start");
        return l;
    }();
    return lib;
}

std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

// Size goes in the upper 32 bits, character in the lower: 'A' (65) at 16 pixels gives 16 * 2^32 +
// 65, so two sizes of one character never share an entry.
uint64_t Key(uint32_t codepoint, int pixelSize) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(pixelSize)) << 32) | codepoint;
}
}  // namespace

struct Font::Impl {
    FT_Face face = nullptr;
    int currentSize = -1;
    void Size(int px) {
        if (px != currentSize) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
            currentSize = px;
        }
    }
};

Font::~Font() {
    if (_impl && _impl->face) FT_Done_Face(_impl->face);
    if (_atlas) UiTextures::Release(_atlas);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    FT_Library lib = Library();
    if (!lib) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        Log::Error("Cannot read the font \"{}\"", path);
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->_impl = std::make_unique<Impl>();
    f->_impl->face = face;
    f->_path = path;
    std::vector<uint8_t> blank(static_cast<size_t>(f->_atlasSize) * f->_atlasSize * 4, 0);
    f->_atlas = UiTextures::Create(f->_atlasSize, f->_atlasSize, blank.data());
    return f;
}

std::shared_ptr<Font> Font::Default() {
    auto& slot = DefaultSlot();
    // A failed load leaves the slot null, so the next call tries again; SetDefault with null also
    // leads back here.
    if (!slot) slot = Load(std::string(JB_DATA_DIR) + "/fonts/DejaVuSans.ttf");
    return slot;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
    DefaultSlot() = std::move(font);
}

FontMetrics Font::Metrics(int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    _impl->Size(pixelSize);
    const FT_Size_Metrics& m = _impl->face->size->metrics;
    // FreeType gives these in 1/64 pixel: an ascender of 960 becomes 15.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) {
    FT_Face face = _impl->face;
    if (!FT_HAS_KERNING(face)) return 0;
    _impl->Size(std::max(1, pixelSize));
    FT_Vector k{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT,
                   &k);
    return static_cast<float>(k.x) / 64.0f;
}

// Fills a shelf from left to right, leaving a one-pixel gap around each glyph. With _shelfX at
// 1000 in a 1024 atlas, a glyph 30 wide would need 1031, so a new shelf starts just past the
// tallest glyph of the old one.
bool Font::Place(int w, int h, int& x, int& y) {
    if (w + 2 > _atlasSize || h + 2 > _atlasSize) return false;
    if (_shelfX + w + 1 > _atlasSize) {
        _shelfY += _shelfHeight + 1;
        _shelfX = 1;
        _shelfHeight = 0;
    }
    if (_shelfY + h + 1 > _atlasSize) return false;
    x = _shelfX;
    y = _shelfY;
    _shelfX += w + 1;
    _shelfHeight = std::max(_shelfHeight, h);
    return true;
}

namespace {
uint64_t gAtlasClears = 0;
}  // namespace

uint64_t Font::atlasClears() {
    return gAtlasClears;
}

void Font::ClearAtlas() {
    ++gAtlasClears;
    _glyphs.clear();
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    // The texture keeps its id when it is wiped, so the generation is what tells holders of old
    // atlas coordinates that they are stale.
    ++_generation;
    std::vector<uint8_t> blank(static_cast<size_t>(_atlasSize) * _atlasSize * 4, 0);
    UiTextures::Update(_atlas, 0, 0, _atlasSize, _atlasSize, blank.data());
}

// The reference points into _glyphs. It survives later insertions but not ClearAtlas, which any
// miss can trigger, so it must not be held across another call to Glyph.
const FontGlyph& Font::Glyph(uint32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const uint64_t key = Key(codepoint, pixelSize);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    FT_Face face = _impl->face;
    _impl->Size(pixelSize);
    FontGlyph g;
    const FT_UInt index = FT_Get_Char_Index(face, codepoint);
    // Index 0 is the face's missing-character glyph; it is still rendered and cached, with found
    // left false.
    g.found = index != 0;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        g.advance = static_cast<float>(slot->advance.x) / 64.0f;
        g.bearingX = static_cast<float>(slot->bitmap_left);
        g.bearingY = static_cast<float>(slot->bitmap_top);
        g.width = static_cast<int>(bm.width);
        g.height = static_cast<int>(bm.rows);
        if (g.width > 0 && g.height > 0) {
            int x = 0, y = 0;
            if (!Place(g.width, g.height, x, y)) {
                ClearAtlas();  // the atlas is full: start over with the glyphs still in use
                // Too big even for an empty atlas (over 1022 pixels a side at size 1024): the
                // glyph keeps its advance but draws nothing.
                if (!Place(g.width, g.height, x, y)) g.width = g.height = 0;
                _impl->Size(pixelSize);
                FT_Load_Glyph(face, index, FT_LOAD_RENDER);
            }
            if (g.width > 0) {
                // Rows go bottom-up in the texture; FreeType writes them top-down.
                std::vector<uint8_t> rgba(static_cast<size_t>(g.width) * g.height * 4);
                for (int r = 0; r < g.height; ++r)
                    for (int c = 0; c < g.width; ++c) {
                        const uint8_t v = face->glyph->bitmap.buffer[r * face->glyph->bitmap.pitch + c];
                        uint8_t* px = &rgba[(static_cast<size_t>(g.height - 1 - r) * g.width + c) * 4];
                        px[0] = px[1] = px[2] = px[3] = v;
                    }
                UiTextures::Update(_atlas, x, y, g.width, g.height, rgba.data());
                const float s = static_cast<float>(_atlasSize);
                g.uvMin = {static_cast<float>(x) / s, static_cast<float>(y) / s};
                g.uvMax = {static_cast<float>(x + g.width) / s, static_cast<float>(y + g.height) / s};
            }
        }
    }
    // Glyphs without a bitmap are stored too, so a space is not loaded again on each lookup.
    return _glyphs.emplace(key, g).first->second;
}

}  // namespace Engine

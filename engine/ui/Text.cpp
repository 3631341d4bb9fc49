// Text labels: cached layout, best fit and glyph quads (tag colours keep the label's opacity, so fades
// reach coloured words too).
#include "engine/ui/Text.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Keeps a label's layout and mesh in step with its text, settings and font atlas. PopulateMesh
// takes placed glyphs from Layout, which resolves the font, settles the size and reuses the stored
// result while its inputs match. Layout and mesh each remember an atlas generation, because glyph
// coordinates hold only for the generation they were read from. MeshSourcesChanged compares the
// mesh's copy to tell when the quads are stale.
Font* Text::ResolveFont() {
    if (!_font) _font = Font::Default();
    if (!_font && !_fontMissingLogged) {
        Log::Error("No font for the text on \"{}\"", gameObject() ? gameObject()->name() : std::string("?"));
        // Layout may be asked for again each frame while no font is found, so the error is logged
        // once per label.
        _fontMissingLogged = true;
    }
    return _font.get();
}

TextLayoutSettings Text::Settings(int size) const {
    TextLayoutSettings s;
    s.fontSize = static_cast<float>(size);
    s.alignment = _alignment;
    s.wrap = _wrap;
    s.richText = _richText;
    s.lineSpacing = _lineSpacing;
    if (const RectTransform* rt = rectTransform()) s.rect = rt->rect();
    return s;
}

bool Text::Fits(Font& font, int size, float ppu) {
    const TextLayoutSettings s = Settings(size);
    const TextLayoutResult r = LayoutText(font, _text, s, ppu);
    return r.height <= s.rect.height + 0.01f && r.width <= s.rect.width + 0.01f;
}

int Text::fontSizeUsed() {
    Font* font = ResolveFont();
    if (!_bestFit || !font) return _fontSize;
    // Min and max may be given in either order. If nothing fits, the smaller one is returned. With
    // 10 to 40 and 26 the largest that fits, the tries are 25, 33, 29, 27, 26.
    int lo = std::min(_minSize, _maxSize), hi = std::max(_minSize, _maxSize), best = lo;
    while (lo <= hi) {  // the largest size that fits, found by halving
        const int mid = (lo + hi) / 2;
        // Measured at scale 1, so the chosen size does not depend on the rasterisation scale.
        if (Fits(*font, mid, 1.0f))
            best = mid, lo = mid + 1;
        else
            hi = mid - 1;
    }
    return best;
}

float Text::preferredWidth() {
    TextLayoutSettings s = Settings(fontSizeUsed());
    // The size above is still found with the label's own wrap setting; turning wrap off here
    // leaves newlines as the only breaks.
    s.wrap = false;
    Font* font = ResolveFont();
    return font ? LayoutText(*font, _text, s).width : 0.0f;
}

float Text::preferredHeight() {
    const TextLayoutSettings s = Settings(fontSizeUsed());
    Font* font = ResolveFont();
    return font ? LayoutText(*font, _text, s).height : 0.0f;
}

const TextLayoutResult& Text::Layout(float pixelsPerUnit) {
    Font* fontPtr = ResolveFont();
    if (!fontPtr) {
        _layout = {};
        return _layout;
    }
    Font& font = *fontPtr;
    const int size = fontSizeUsed();
    const TextLayoutSettings s = Settings(size);
    // Packs the settings into one number to compare: alignment from bit 0, wrap at bit 8, rich
    // text at bit 9, and spacing in thousandths from bit 16, so 1.5 is stored as 1500.
    const uint64_t flags = static_cast<uint64_t>(_alignment) | (static_cast<uint64_t>(_wrap) << 8) |
                           (static_cast<uint64_t>(_richText) << 9) |
                           (static_cast<uint64_t>(std::lround(_lineSpacing * 1000)) << 16);
    if (_cachedText == _text && _cachedRect == s.rect && _cachedPpu == pixelsPerUnit && _cachedSize == size &&
        _cachedGeneration == font.atlasGeneration() && _cachedSettings == flags && _cachedFont == &font)
        return _layout;
    for (int attempt = 0; attempt < 2; ++attempt) {  // a second pass if the atlas was cleared meanwhile
        const uint32_t generation = font.atlasGeneration();
        _layout = LayoutText(font, _text, s, pixelsPerUnit);
        if (generation == font.atlasGeneration()) break;
    }
    _cachedText = _text;
    _cachedRect = s.rect;
    _cachedPpu = pixelsPerUnit;
    _cachedSize = size;
    _cachedGeneration = font.atlasGeneration();
    _cachedSettings = flags;
    _cachedFont = &font;
    return _layout;
}

void Text::SetLineSpacing(float v) {
    // Compares bits rather than values, so setting the same NaN twice does not mark the mesh stale
    // again.
    if (std::memcmp(&v, &_lineSpacing, sizeof v) != 0) SetMeshDirty();
    _lineSpacing = v;
}

bool Text::MeshSourcesChanged() const {
    // Without a face a label with text looks for the default one again each frame, as it always has.
    if (!_font) return !_text.empty();
    return _font.get() != _meshFont || _font->atlasGeneration() != _meshGeneration;
}

void Text::PopulateMesh(UiMesh& mesh, float pixelsPerUnit) {
    mesh.Clear();
    // Recorded before the early return, so an empty label with a font also counts as up to date.
    _meshFont = _font.get();
    if (_font) _meshGeneration = _font->atlasGeneration();
    if (_text.empty() || !rectTransform()) return;
    const TextLayoutResult& layout = Layout(pixelsPerUnit);
    // Laying out may rasterise glyphs and so clear the atlas: the mesh holds what the face holds now.
    _meshFont = _font.get();
    if (_font) _meshGeneration = _font->atlasGeneration();
    mesh.texture = _font ? _font->atlas() : 0;
    mesh.alphaOnly = true;
    for (const PlacedGlyph& g : layout.glyphs) {
        Color c = color();
        // A tag alpha of 0.5 on a label at 0.5 draws at 0.25.
        if (g.colored) c = {g.color.r, g.color.g, g.color.b, g.color.a * color().a};
        mesh.AddQuad(g.min, g.max, g.uvMin, g.uvMax, c);
    }
}

}  // namespace Engine

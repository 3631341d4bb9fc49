// Text labels: FreeType text with alignment, wrapping, colour and rich-text size and colour tags.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Font;

/// A label drawn in its rectangle.
class Text : public Graphic {
public:
    /// The text, tags included.
    const std::string& text() const { return _text; }
    void SetText(std::string value) {
        if (value != _text) SetMeshDirty();
        _text = std::move(value);
    }
    /// The face; null uses Font::Default().
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> f) {
        if (f != _font) SetMeshDirty();
        _font = std::move(f);
    }
    /// Size in canvas units.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { Change(_fontSize, size < 1 ? 1 : size); }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { Change(_alignment, a); }
    /// Whether lines break at the rectangle's width.
    bool wrap() const { return _wrap; }
    void SetWrap(bool v) { Change(_wrap, v); }
    /// Whether tags are read.
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool v) { Change(_richText, v); }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float v);
    /// Whether the size shrinks (or grows) to the largest that fits the rectangle, within min and max.
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool v) { Change(_bestFit, v); }
    int resizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int v) { Change(_minSize, v); }
    int resizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int v) { Change(_maxSize, v); }

    /// The size the text is drawn at: fontSize, or the best fit when that is on.
    int fontSizeUsed();
    /// Width and height the text needs without wrapping, canvas units.
    float preferredWidth();
    float preferredHeight();
    /// The layout at a rasterisation scale (cached until something changes).
    const TextLayoutResult& Layout(float pixelsPerUnit = 1.0f);

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

protected:
    bool MeshSourcesChanged() const override;
    bool MeshSourcesHeard() const override { return _font || _text.empty(); }

private:
    /// Stores a field the mesh is made of, marking the mesh stale when it differs.
    template <typename T>
    void Change(T& field, T value) {
        if (field != value) SetMeshDirty();
        field = value;
    }
    Font* ResolveFont();
    TextLayoutSettings Settings(int size) const;
    bool Fits(Font& font, int size, float ppu);

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 40;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1;
    bool _bestFit = false;
    bool _fontMissingLogged = false;
    int _minSize = 10, _maxSize = 40;

    // Layout cache.
    TextLayoutResult _layout;
    std::string _cachedText;
    Rect _cachedRect;
    float _cachedPpu = -1;
    int _cachedSize = -1;
    uint32_t _cachedGeneration = ~0u;
    uint64_t _cachedSettings = 0;
    const Font* _cachedFont = nullptr;

    // The face and atlas generation the last mesh was built with: an atlas cleared to make room moves
    // every glyph.
    const Font* _meshFont = nullptr;
    uint32_t _meshGeneration = 0;
};

}  // namespace Engine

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
    void SetText(std::string value) { _text = std::move(value); }
    /// The face; null uses Font::Default().
    const std::shared_ptr<Font>& font() const { return _font; }
    void SetFont(std::shared_ptr<Font> f) { _font = std::move(f); }
    /// Size in canvas units.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    /// Whether lines break at the rectangle's width.
    bool wrap() const { return _wrap; }
    void SetWrap(bool v) { _wrap = v; }
    /// Whether tags are read.
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool v) { _richText = v; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float v) { _lineSpacing = v; }
    /// Whether the size shrinks (or grows) to the largest that fits the rectangle, within min and max.
    bool resizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool v) { _bestFit = v; }
    int resizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int v) { _minSize = v; }
    int resizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int v) { _maxSize = v; }

    /// The size the text is drawn at: fontSize, or the best fit when that is on.
    int fontSizeUsed();
    /// Width and height the text needs without wrapping, canvas units.
    float preferredWidth();
    float preferredHeight();
    /// The layout at a rasterisation scale (cached until something changes).
    const TextLayoutResult& Layout(float pixelsPerUnit = 1.0f);

    void PopulateMesh(UiMesh& mesh, float pixelsPerUnit) override;

private:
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
};

}  // namespace Engine

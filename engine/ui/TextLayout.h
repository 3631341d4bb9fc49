// Text layout: rich-text tags (<size=N>, <color=#RRGGBB[AA]>, <b>, <i>), word wrapping, line metrics and
// alignment inside a rectangle. Pure computation over a Font, so it is testable without drawing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Font;

/// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// One character with the style its tags gave it.
struct StyledChar {
    uint32_t codepoint = 0;
    float size = 0;        ///< Font size in canvas units.
    Color color;           ///< Tag colour (when colored).
    bool colored = false;  ///< Whether a colour tag applies.
};

/// Parses rich text into styled characters; unknown or malformed tags stay as plain text.
std::vector<StyledChar> ParseRichText(std::string_view utf8, float baseSize, bool richText);
/// The text without its tags (what a reader sees).
std::string StripRichText(std::string_view utf8);

/// How a text is laid out.
struct TextLayoutSettings {
    float fontSize = 14;  ///< Canvas units.
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       ///< Break lines at the rectangle's width.
    bool richText = true;   ///< Read tags.
    float lineSpacing = 1;  ///< Multiplier of the line height.
    Rect rect;              ///< Local rectangle to lay out in.
};

/// One glyph placed in local space.
struct PlacedGlyph {
    uint32_t codepoint = 0;
    Vector2 min, max;      ///< Quad corners, canvas units.
    Vector2 uvMin, uvMax;  ///< Atlas coordinates.
    float size = 0;        ///< Font size it was set in.
    Color color;
    bool colored = false;
    int line = 0;
};

/// One line of the result.
struct TextLine {
    float width = 0;     ///< Advance width, canvas units.
    float height = 0;    ///< Line height including spacing.
    float baseline = 0;  ///< Local y of the baseline.
    float maxSize = 0;   ///< Largest font size on the line.
};

/// A finished layout.
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0;   ///< Widest line.
    float height = 0;  ///< Sum of line heights.
};

/// Lays text out; pixelsPerUnit chooses the rasterisation size (1 = one pixel per canvas unit).
TextLayoutResult LayoutText(Font& font, std::string_view utf8, const TextLayoutSettings& settings,
                            float pixelsPerUnit = 1.0f);

}  // namespace Engine

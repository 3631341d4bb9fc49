// Rich-text parsing and line layout.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/ui/Font.h"

namespace Engine {

namespace {

// Decodes one UTF-8 sequence; malformed bytes come out as U+FFFD and advance by one.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length: 0xE2 >> 4 is 14, so three bytes. A stray
    // continuation byte such as 0x82 matches no case and gives 0.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask drops the length bits from the first byte. E2 82 AC starts as 0x2, becomes 0x82
    // after the second byte and 0x20AC after the third.
    uint32_t cp = len == 1 ? b0 : b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b >> 6) != 2) {
            // Steps over the first byte only, so the byte that broke the sequence is decoded in
            // its own right next time.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

// Names must match exactly, in lower case; out is left untouched when none does.
bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {{"white", Color::white()},   {"black", Color::black()},
                                   {"red", Color::red()},       {"green", Color::green()},
                                   {"blue", Color::blue()},     {"yellow", Color::yellow()},
                                   {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}};
    for (const auto& n : kNames)
        if (n.name == name) {
            out = n.color;
            return true;
        }
    return false;
}

// Tags open at the current position. Sizes and colours are stacks, so a closing tag brings back
// the enclosing value. Bold and italic are just counted, to tell whether a closing tag has a
// partner; StyledChar carries neither.
struct TagState {
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0, italic = 0;
};

// Applies a tag at s[i] ('<'); returns its length, or 0 when it is not a tag we know.
size_t ApplyTag(std::string_view s, size_t i, float baseSize, TagState& st) {
    const size_t close = s.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view tag = s.substr(i + 1, close - i - 1);
    const size_t len = close - i + 1;
    if (tag == "b") return ++st.bold, len;
    if (tag == "i") return ++st.italic, len;
    // A closing tag with nothing open returns 0 and so stays in the text; the same holds for the
    // three below.
    if (tag == "/b") return st.bold > 0 ? (--st.bold, len) : 0;
    if (tag == "/i") return st.italic > 0 ? (--st.italic, len) : 0;
    if (tag == "/size") return st.sizes.empty() ? 0 : (st.sizes.pop_back(), len);
    if (tag == "/color") return st.colors.empty() ? 0 : (st.colors.pop_back(), len);
    if (tag.starts_with("size=")) {
        std::string_view v = tag.substr(5);
        bool percent = false;
        if (v.ends_with('%')) percent = true, v.remove_suffix(1);
        float value = 0;
        const auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        // The number must fill the whole value, so "20px" is refused. The range is checked before
        // a percentage is applied.
        if (ec != std::errc() || p != v.data() + v.size() || value <= 0 || value > 2000) return 0;
        // A percentage refers to the base size, not to the enclosing tag: 150% of a base of 40 is
        // 60, even inside another size tag.
        st.sizes.push_back(percent ? baseSize * value / 100.0f : value);
        return len;
    }
    if (tag.starts_with("color=")) {
        std::string_view v = tag.substr(6);
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        Color c;
        // FromHex takes a C string, and a string_view into the middle of the text has no
        // terminator of its own.
        const std::string text(v);
        if (!(v.starts_with('#') && Color::FromHex(text.c_str(), c)) && !NamedColor(v, c)) return 0;
        st.colors.push_back(c);
        return len;
    }
    return 0;
}

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, float baseSize, bool richText) {
    std::vector<StyledChar> out;
    // Each character uses at least one byte, so the byte count is room enough.
    out.reserve(utf8.size());
    TagState st;
    size_t i = 0;
    while (i < utf8.size()) {
        if (richText && utf8[i] == '<') {
            if (const size_t n = ApplyTag(utf8, i, baseSize, st)) {
                i += n;
                continue;
            }
        }
        StyledChar c;
        c.codepoint = NextCodepoint(utf8, i);
        // The innermost open tag wins.
        c.size = st.sizes.empty() ? baseSize : st.sizes.back();
        if (!st.colors.empty()) c.color = st.colors.back(), c.colored = true;
        out.push_back(c);
    }
    return out;
}

// Uses the same tag rules as ParseRichText but copies bytes undecoded, so malformed UTF-8 passes
// through unchanged. The base size of 1 has no effect, as sizes are dropped.
std::string StripRichText(std::string_view utf8) {
    std::string out;
    TagState st;
    for (size_t i = 0; i < utf8.size();) {
        if (utf8[i] == '<')
            if (const size_t n = ApplyTag(utf8, i, 1, st)) {
                i += n;
                continue;
            }
        out += utf8[i++];
    }
    return out;
}

TextLayoutResult LayoutText(Font& font, std::string_view utf8, const TextLayoutSettings& s,
                            float pixelsPerUnit) {
    TextLayoutResult result;
    // Every measure below is divided by the scale, so zero or less falls back to 1.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
    const std::vector<StyledChar> chars = ParseRichText(utf8, s.fontSize, s.richText);
    // Glyphs are rasterised at whole pixel sizes of at least 1: size 14 at scale 1.5 becomes 21.
    // Dividing by ppu brings their measures back to canvas units.
    auto px = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * ppu))); };
    auto advance = [&](const StyledChar& c) { return font.Glyph(c.codepoint, px(c.size)).advance / ppu; };

    // Break into lines: at newlines, and before a word that would cross the width.
    std::vector<std::pair<size_t, size_t>> lines;  // [begin, end) into chars
    const float maxWidth = s.rect.width;
    size_t lineStart = 0;
    float lineWidth = 0;
    size_t i = 0;
    while (i < chars.size()) {
        if (chars[i].codepoint == '\n') {
            // The newline belongs to no line. "a", two newlines and "b" give the ranges [0,1),
            // [2,2) and [3,4), so the blank line is kept.
            lines.emplace_back(lineStart, i);
            lineStart = ++i;
            lineWidth = 0;
            continue;
        }
        size_t wordEnd = i;  // a word with its trailing spaces
        float wordWidth = 0, wordInk = 0;
        while (wordEnd < chars.size() && chars[wordEnd].codepoint != ' ' &&
               chars[wordEnd].codepoint != '\n') {
            wordWidth += advance(chars[wordEnd]);
            ++wordEnd;
        }
        // Width without the trailing spaces decides whether a word fits. At 60 of 100 used, a word
        // of 40 with a space of 5 stays, and the next word wraps.
        wordInk = wordWidth;
        while (wordEnd < chars.size() && chars[wordEnd].codepoint == ' ')
            wordWidth += advance(chars[wordEnd++]);
        // Requiring some width on the line stops a long first word from leaving an empty line
        // above it.
        if (s.wrap && lineWidth > 0 && lineWidth + wordInk > maxWidth + 0.01f) {
            lines.emplace_back(lineStart, i);
            lineStart = i;
            lineWidth = 0;
        }
        if (s.wrap && lineWidth == 0 && wordInk > maxWidth + 0.01f && maxWidth > 0) {
            // A word wider than the whole line breaks between characters.
            float w = 0;
            size_t k = i;
            // The first character is taken even if it is wider than the line; otherwise i would
            // not move and the loop would never end.
            while (k < wordEnd && (k == i || w + advance(chars[k]) <= maxWidth + 0.01f))
                w += advance(chars[k++]);
            if (k < wordEnd) {
                lines.emplace_back(lineStart, k);
                // The rest of the word goes round the outer loop again as a word at the start of a
                // new line.
                lineStart = i = k;
                continue;
            }
        }
        lineWidth += wordWidth;
        i = wordEnd;
    }
    // Runs for empty text too, so a layout has at least one line and a height.
    lines.emplace_back(lineStart, chars.size());

    // Measure each line: the largest size on it sets its height; trailing spaces do not count to its width.
    for (auto [b, e] : lines) {
        TextLine line;
        float maxSize = 0;
        for (size_t k = b; k < e; ++k)
            maxSize = std::max(maxSize, chars[k].size);
        // An empty line has no characters to measure, so it takes the base size and keeps its
        // height.
        if (maxSize == 0) maxSize = s.fontSize;
        line.maxSize = maxSize;
        const FontMetrics m = font.Metrics(px(maxSize));
        line.height = m.lineHeight / ppu * s.lineSpacing;
        size_t inkEnd = e;
        while (inkEnd > b && chars[inkEnd - 1].codepoint == ' ')
            --inkEnd;
        for (size_t k = b; k < inkEnd; ++k)
            line.width += advance(chars[k]);
        result.width = std::max(result.width, line.width);
        result.height += line.height;
        result.lines.push_back(line);
    }

    // Place the block vertically, then each line horizontally.
    const int row = static_cast<int>(s.alignment) / 3, col = static_cast<int>(s.alignment) % 3;
    const Rect& r = s.rect;
    // y grows upwards, so lines are placed from the top down. LowerRight is 8, giving row 2 and
    // column 2: the block starts its own height above the bottom edge.
    float top = row == 0   ? r.yMax()
                : row == 1 ? r.center().y + result.height * 0.5f
                           : r.yMin() + result.height;
    for (size_t li = 0; li < lines.size(); ++li) {
        TextLine& line = result.lines[li];
        const FontMetrics m = font.Metrics(px(line.maxSize));
        const float ascent = m.ascender / ppu;
        const float gap =
            (line.height - (m.ascender - m.descender) / ppu) * 0.5f;  // spacing split above and below
        // With a line height of 24, ascender 16 and descender -4, the gap is 2 and the baseline
        // lies 18 below the top. A negative gap counts as zero, so tight spacing does not push the
        // first line above its top.
        line.baseline = top - std::max(0.0f, gap) - ascent;
        float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - line.width * 0.5f : r.xMax() - line.width;
        uint32_t prev = 0;
        for (size_t k = lines[li].first; k < lines[li].second; ++k) {
            const StyledChar& c = chars[k];
            const int size = px(c.size);
            // prev is 0 at the start of a line, so no kerning carries over from the line before.
            if (prev) x += font.Kerning(prev, c.codepoint, size) / ppu;
            const FontGlyph& g = font.Glyph(c.codepoint, size);
            // A glyph without a bitmap, such as a space, gets no quad but still moves x on.
            if (g.width > 0 && g.height > 0) {
                PlacedGlyph pg;
                pg.codepoint = c.codepoint;
                // bearingY is the height of the glyph's top above the baseline. At scale 1, a
                // bearing of 12 and a height of 15 put the quad from 3 below the baseline to 12
                // above it.
                pg.min = {x + g.bearingX / ppu,
                          line.baseline + (g.bearingY - static_cast<float>(g.height)) / ppu};
                pg.max = {pg.min.x + static_cast<float>(g.width) / ppu, line.baseline + g.bearingY / ppu};
                pg.uvMin = g.uvMin;
                pg.uvMax = g.uvMax;
                pg.size = c.size;
                pg.color = c.color;
                pg.colored = c.colored;
                pg.line = static_cast<int>(li);
                result.glyphs.push_back(pg);
            }
            x += g.advance / ppu;
            prev = c.codepoint;
        }
        top -= line.height;
    }
    return result;
}

}  // namespace Engine

// Text: rich-text parsing, layout with a size tag, wrapping, alignment, best fit and the glyph mesh.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

// Checks text from markup to mesh. The parser test calls the free functions directly and needs no
// scene; the others put a label under the fixture's canvas with AddText, change its settings and
// read the layout or the mesh. Expected positions are in the label's own space with the origin at
// its centre, so a label 160 wide has its right edge at x = 80.
class TextTest : public UiFixture {
protected:
    Text* AddText(const std::string& s, Vector2 size) {
        GameObject* go = CreateUiObject("Label", root);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        auto* t = go->AddComponent<Text>();
        t->SetText(s);
        return t;
    }
};

TEST(RichText, TagsStyleCharactersAndUnknownTagsStayText) {
    auto chars = ParseRichText("a<size=80>b</size><color=#FF000080>c</color><b>d</b><wobble>", 40, true);
    ASSERT_EQ(chars.size(), 4u + 8u);  // "<wobble>" is shown as it is
    EXPECT_EQ(chars[0].size, 40);
    EXPECT_EQ(chars[1].size, 80);
    EXPECT_TRUE(chars[2].colored);
    EXPECT_NEAR(chars[2].color.r, 1.0f, 1e-6f);
    // Hex 80 is 128 of 255, so about half opaque.
    EXPECT_NEAR(chars[2].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(chars[3].codepoint, static_cast<uint32_t>('d'));
    EXPECT_EQ(chars[4].codepoint, static_cast<uint32_t>('<'));
    // A percentage is taken of the base size passed in: 50% of 40 is 20.
    EXPECT_EQ(ParseRichText("<size=50%>x", 40, true)[0].size, 20);
    // A size that can't be read leaves its tag as text: ten characters of tag and the x.
    EXPECT_EQ(ParseRichText("<size=abc>x", 40, true).size(), 11u);
    EXPECT_EQ(ParseRichText("<size=80>x", 40, false).size(), 10u);  // rich text off: tags are text
    EXPECT_EQ(StripRichText("<color=red>Hi</color> <size=9>you</size>"), "Hi you");
    // In UTF-8 these take two and three bytes; the five bytes must decode to two characters.
    EXPECT_EQ(ParseRichText("ä€", 10, true).size(), 2u);
}

TEST_F(TextTest, SizeTagGrowsItsGlyphsAndTheLine) {
    Text* plain = AddText("HH", {1000, 400});
    Text* tagged = AddText("H<size=80>H</size>", {1000, 400});
    const TextLayoutResult& a = plain->Layout();
    const TextLayoutResult& b = tagged->Layout();
    ASSERT_EQ(a.glyphs.size(), 2u);
    ASSERT_EQ(b.glyphs.size(), 2u);
    const float small = a.glyphs[1].max.y - a.glyphs[1].min.y;
    const float big = b.glyphs[1].max.y - b.glyphs[1].min.y;
    // The factor of 2 rests on an untagged label using size 40, half of the tag's 80.
    EXPECT_NEAR(big / small, 2.0f, 0.1f);
    EXPECT_NEAR(b.glyphs[0].min.y, b.glyphs[1].min.y, 1.0f);  // both sit on one baseline
    EXPECT_NEAR(b.lines[0].height / a.lines[0].height, 2.0f, 0.1f);
    // One normal and one double glyph make about 3 widths against 2, a factor of 1.5; 1.4 leaves
    // some room.
    EXPECT_GT(b.width, a.width * 1.4f);
    // Upper-left text hangs from the top of its rectangle (200 units above the centre).
    EXPECT_LT(b.glyphs[1].max.y, 200.0f + 1e-3f);
    EXPECT_GT(b.glyphs[1].max.y, 200.0f - b.lines[0].height);
}

TEST_F(TextTest, WrappingAlignmentAndNewlines) {
    Text* t = AddText("one two three four", {160, 400});
    t->SetFontSize(40);
    const TextLayoutResult& wrapped = t->Layout();
    EXPECT_GE(wrapped.lines.size(), 2u);
    for (const TextLine& l : wrapped.lines)
        EXPECT_LE(l.width, 160.0f + 0.01f);
    t->SetWrap(false);
    EXPECT_EQ(t->Layout().lines.size(), 1u);
    t->SetText("left\nright");
    // Wrapping is still off here, so the break comes from the newline alone.
    EXPECT_EQ(t->Layout().lines.size(), 2u);
    t->SetText("ab");
    t->SetAlignment(TextAnchor::MiddleRight);
    const TextLayoutResult& right = t->Layout();
    EXPECT_NEAR(right.glyphs.back().max.x, 80.0f,
                4.0f);  // ends at the right edge (within a glyph's side bearing)
    const float mid = (right.lines[0].baseline);
    EXPECT_NEAR(mid, 0.0f, right.lines[0].height);  // the line sits around the middle
    t->SetAlignment(TextAnchor::LowerCenter);
    const TextLayoutResult& low = t->Layout();
    EXPECT_NEAR((low.glyphs.front().min.x + low.glyphs.back().max.x) * 0.5f, 0.0f, 4.0f);
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
    Text* t = AddText("A rather long caption", {300, 60});
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(8);
    t->SetResizeTextMaxSize(120);
    const int used = t->fontSizeUsed();
    EXPECT_GE(used, 8);
    EXPECT_LT(used, 40);
    EXPECT_LE(t->Layout().height, 60.0f + 0.01f);
    // With best fit off the size set next is used as it is, so the size found can be tried one
    // step larger.
    t->SetResizeTextForBestFit(false);
    t->SetFontSize(used + 1);
    const TextLayoutResult& larger = t->Layout();
    EXPECT_TRUE(larger.height > 60.0f || larger.width > 300.0f);  // one size up no longer fits
}

TEST_F(TextTest, MeshUsesTheGlyphAtlasAndTagColoursKeepTheLabelsOpacity) {
    Text* t = AddText("a<color=#00FF00>b</color>", {400, 100});
    t->SetColor({1, 1, 1, 0.5f});
    UiMesh mesh;
    t->PopulateMesh(mesh, 1);
    EXPECT_TRUE(mesh.alphaOnly);
    EXPECT_EQ(mesh.texture, Font::Default()->atlas());
    // Four vertices for a glyph, so the tagged b starts at vertex 4.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].color.r, 1.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[4].color.r, 0.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[4].color.g, 1.0f);
    // The tag names no alpha, so the label's 0.5 must come through.
    EXPECT_FLOAT_EQ(mesh.vertices[4].color.a, 0.5f);
    EXPECT_GT(t->preferredWidth(), 0.0f);
}

}  // namespace
}  // namespace uitest

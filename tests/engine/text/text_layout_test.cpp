/*
 * Lays out marked-up text in a box with the default font and checks line breaks, alignment, fitted
 * size and styles on the placed glyphs. Set runs the whole path from reading the markup to the
 * finished layout. At size 10 a Chinese character is 10 wide, which makes most expected numbers
 * easy to work out.
 */
#include "engine/text/text_layout.h"

#include "engine/assets/assets.h"
#include "engine/text/font.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class TextSetting : public WorldTest {
protected:
    Font& DefaultFont() { return Assets::Load<Font>(Font::DefaultPath); }

    TextLayout Set(std::string_view text, Vec2 box, TextFormat format = {.Size = 10}) {
        return LayOutText(ReadMarkup(text, format.Size), DefaultFont(), format, box);
    }

    /// How many glyphs stand on each line.
    static std::vector<int> LineLengths(const TextLayout& layout) {
        std::vector<int> lengths;
        // Starts above every possible line, so the first glyph opens one. A lower pen then means a
        // new line, since y points upwards; glyphs must come line by line.
        float baseline = Infinity;
        for (const PlacedGlyph& glyph : layout.Glyphs) {
            if (glyph.Pen.y < baseline) lengths.push_back(0);
            baseline = glyph.Pen.y;
            ++lengths.back();
        }
        return lengths;
    }
};

TEST_F(TextSetting, WrapsWhereTheLanguageAllows) {
    // Blanks leave no glyph, so "one two" counts as 6. A width of 35 holds three Chinese
    // characters. With no width at all, each line still takes one glyph, so the layout comes to an
    // end and reports the overflow.
    const struct {
        const char* text;
        float width;
        std::vector<int> lines;
        bool overflows;
    } cases[] = {
        {"one two three", 45, {6, 5}, false},
        {"раз два\nтри", 500, {6, 3}, false},
        {"建造防御塔守卫", 35, {3, 3, 1}, false},
        {"建造防。御塔", 35, {2, 3, 1}, false},  // A full stop never starts a line.
        {"WWWWW", 30, {3, 2}, true},             // A word that has to be cut.
        {"ab", 0, {1, 1}, true},
        {"", 0, {}, false},
    };
    for (const auto& c : cases) {
        const TextLayout layout = Set(c.text, {c.width, 100});
        EXPECT_EQ(LineLengths(layout), c.lines) << c.text;
        EXPECT_EQ(layout.Overflows, c.overflows) << c.text;
        EXPECT_FALSE(layout.MissesGlyphs) << c.text;
    }
}

TEST_F(TextSetting, AlignsInTheBoxWithoutTrailingBlanks) {
    const TextLayout topLeft = Set("塔 ", {100, 52}, {.Size = 10, .Align = Alignment::TopLeft});
    const TextLayout bottomRight = Set("塔 ", {100, 52}, {.Size = 10, .Align = Alignment::BottomRight});
    EXPECT_EQ(topLeft.Glyphs[0].Pen.x, 0);
    // The blank after the character is left out of the line's width: 100 - 10 = 90. Vertically,
    // the 40 between top and bottom is the box's 52 less a line of 12.
    EXPECT_NEAR(bottomRight.Glyphs[0].Pen.x, 90, 0.01f);
    EXPECT_NEAR(topLeft.Glyphs[0].Pen.y - bottomRight.Glyphs[0].Pen.y, 40, 0.01f);
}

TEST_F(TextSetting, BestFitShrinksOnlyAsFarAsNeededAndAllowed) {
    const TextFormat format{.Size = 40, .BestFit = true, .MinSize = 20};
    // Four characters at size 40 take 160 of the 200, so nothing has to shrink.
    EXPECT_EQ(Set("建造防御", {200, 50}, format).Size, 40);

    const TextLayout tight = Set("建造防御", {120, 45}, format);
    EXPECT_NEAR(tight.Size, 29.4f, 0.6f);
    EXPECT_FALSE(tight.Overflows);

    const TextLayout hopeless = Set("建造防御", {60, 30}, format);
    // Even the smallest size needs 80 of the 60 in width, and two lines are too tall, so the
    // layout stays at 20 and overflows.
    EXPECT_EQ(hopeless.Size, 20);
    EXPECT_TRUE(hopeless.Overflows);
}

TEST_F(TextSetting, TagsNestAndOtherBracketsAreText) {
    const TextLayout layout = Set("<color=#ff0000>a<size=200%><b>塔</b></size></color></b>a<3<i><size=x>", {500, 100});
    // The stray closing tag vanishes, while "<3", the unknown "<i>" and the size without a number
    // stay as text: 2 + 3 + 3 + 8 = 16.
    ASSERT_EQ(layout.Glyphs.size(), 16u);
    EXPECT_EQ(layout.Glyphs[1].Ink, Colors::Red);
    EXPECT_EQ(layout.Glyphs[1].Size, 20);
    EXPECT_TRUE(layout.Glyphs[1].Thickened);
    // After the closing tags the glyph has no ink of its own and is back at the base size.
    EXPECT_FALSE(layout.Glyphs[2].Ink);
    EXPECT_EQ(layout.Glyphs[2].Size, 10);
    EXPECT_EQ(layout.Glyphs[2].Shape, layout.Glyphs[0].Shape);
}

TEST_F(TextSetting, ReportsMissingGlyphsAndFontFiles) {
    EXPECT_TRUE(Set("a\U0001F600", {100, 100}).MissesGlyphs);
    WriteData("Fonts/Lost", "{Type: Font, File: /nowhere.ttf}");
    EXPECT_THROW(Assets::Load<Font>("Fonts/Lost"), std::runtime_error);
    // A font that falls back on itself must be refused at loading.
    WriteData("Fonts/Endless", "{Extends: Fonts/Default, Fallback: Fonts/Endless}");
    EXPECT_THROW(Assets::Load<Font>("Fonts/Endless"), DataError);
}

}  // namespace
}  // namespace Engine

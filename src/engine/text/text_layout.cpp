#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

#include "engine/text/font.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.2f;
/// In ems above the baseline: the middle of capitals, digits and Chinese characters, which is the middle of a line.
constexpr float InkMiddle = 0.34f;
/// The share of its size that best fit takes from a text at each try.
constexpr float ShrinkStep = 0.04f;
/// In the box's units, so that a box made to a text's measure holds it.
constexpr float Tolerance = 0.01f;

/// A character and its measures, which are in ems of the text's size.
struct Item {
    const StyledCharacter* Character;
    Font::Match Match;
    float Kerning;  ///< Before it.
    float Advance;
    char BreakAfter;
    bool IsBlank;
};

struct Line {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;  ///< In ems, without trailing blanks.
    float Scale = 0;  ///< Of its largest character.
    bool CutsWord = false;
};

std::vector<char> FindBreaks(std::span<const StyledCharacter> text) {
    std::vector<utf32_t> codes(text.size());
    std::ranges::transform(text, codes.begin(), &StyledCharacter::Code);
    std::vector<char> breaks(text.size());
    if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    return breaks;
}

std::vector<Item> Measure(std::span<const StyledCharacter> text, Font& font, bool bold) {
    const std::vector<char> breaks = FindBreaks(text);
    std::vector<Item> items;
    items.reserve(text.size());
    const Glyph* previous = nullptr;
    for (const StyledCharacter& character : text) {
        const bool isBlank = character.Code <= U' ' || character.Code == U'\u00a0' || character.Code == U'\u3000';
        const Font::Match match = font.Find(std::max(character.Code, U' '), bold || character.Bold);
        const Glyph& glyph = *match.Found;
        const float kerning = previous && previous->Face == glyph.Face ? glyph.Face->Kerning(*previous, glyph) : 0;
        items.push_back({&character, match, kerning * character.Scale, glyph.Advance * character.Scale,
                         breaks[items.size()], isBlank});
        previous = &glyph;
    }
    return items;
}

/// The longest line that starts at `begin`; it takes at least one character.
Line NextLine(std::span<const Item> items, size_t begin, float maxWidth) {
    Line line{.Begin = begin, .End = begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const Item& item : items.subspan(begin)) {
        pen += item.Kerning + item.Advance;
        if (!item.IsBlank && pen > maxWidth && line.End > begin) {
            line.CutsWord = true;
            return atLastBreak.value_or(line);
        }
        ++line.End;
        line.Scale = std::max(line.Scale, item.Character->Scale);
        if (!item.IsBlank) line.Width = pen;
        if (item.BreakAfter == LINEBREAK_MUSTBREAK) break;
        if (item.BreakAfter == LINEBREAK_ALLOWBREAK) atLastBreak = line;
    }
    return line;
}

/// Breaks the text into lines at `layout.Size` and notes how they fit.
std::vector<Line> BreakLines(std::span<const Item> items, const TextFormat& format, Vec2 box, TextLayout& layout) {
    const float maxWidth = format.Wrap ? (box.x + Tolerance / 2) / layout.Size : Infinity;
    std::vector<Line> lines;
    layout.Extent = Vec2(0);
    for (size_t begin = 0; begin < items.size(); begin = lines.back().End) {
        const Line& line = lines.emplace_back(NextLine(items, begin, maxWidth));
        layout.Extent.x = std::max(layout.Extent.x, line.Width * layout.Size);
        layout.Extent.y += line.Scale * layout.Size * LineHeight * format.LineSpacing;
    }
    layout.LineCount = static_cast<int>(lines.size());
    layout.Overflows = layout.Extent.x > box.x + Tolerance || layout.Extent.y > box.y + Tolerance ||
                       std::ranges::any_of(lines, &Line::CutsWord);
    return lines;
}

void Place(std::span<const Item> items, Vec2 pen, TextLayout& layout) {
    for (const Item& item : items) {
        pen.x += item.Kerning * layout.Size;
        if (!item.IsBlank) {
            layout.Glyphs.push_back({item.Match.Found, pen, item.Character->Scale * layout.Size,
                                     item.Match.NeedsThickening, item.Character->Ink});
            layout.MissesGlyphs |= item.Match.Found->Index == 0;
        }
        pen.x += item.Advance * layout.Size;
    }
}

}  // namespace

TextLayout LayOutText(std::span<const StyledCharacter> text, Font& font, const TextFormat& format, Vec2 box) {
    const std::vector<Item> items = Measure(text, font, format.Bold);
    TextLayout layout{.Size = format.Size};
    std::vector<Line> lines = BreakLines(items, format, box, layout);
    while (format.BestFit && layout.Overflows && layout.Size > format.MinSize) {
        layout.Size = std::max(format.MinSize, layout.Size * (1 - ShrinkStep));
        lines = BreakLines(items, format, box, layout);
    }

    const Vec2 align = ToFractions(format.Align);
    float top = layout.Extent.y + (box.y - layout.Extent.y) * align.y;
    layout.Glyphs.reserve(items.size());
    for (const Line& line : lines) {
        const float em = line.Scale * layout.Size;
        const float height = em * LineHeight * format.LineSpacing;
        const Vec2 pen((box.x - line.Width * layout.Size) * align.x, top - height / 2 - em * InkMiddle);
        Place(std::span(items).subspan(line.Begin, line.End - line.Begin), pen, layout);
        top -= height;
    }
    return layout;
}

}  // namespace Engine

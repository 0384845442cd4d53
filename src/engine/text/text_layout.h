#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/maths.h"
#include "engine/text/alignment.h"
#include "engine/text/markup.h"

namespace Engine {

class Font;
struct Glyph;

struct TextFormat {
    float Size = 36;  ///< The height of an em, in the box's units.
    Alignment Align = Alignment::Center;
    bool Bold = false;
    bool Wrap = true;
    bool BestFit = false;  ///< Shrinks the text, down to `MinSize`, until it fits its box.
    float MinSize = 10;
    float LineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    Vec2 Pen{0};  ///< On the baseline, from the box's bottom-left corner.
    float Size = 0;
    bool Thickened = false;
    std::optional<Color> Ink;
};

/// A text set into a box. It points into its font, and must not outlive it.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;  ///< In reading order, without the blanks.
    Vec2 Extent{0};
    float Size = 0;  ///< After best fit.
    int LineCount = 0;
    bool Overflows = false;  ///< Wider or taller than the box, or a word had to be cut in two.
    bool MissesGlyphs = false;
};

/// A line is 1.2 em tall in every font, so that nothing moves when the language changes.
TextLayout LayOutText(std::span<const StyledCharacter> text, Font& font, const TextFormat& format, Vec2 box);

}  // namespace Engine

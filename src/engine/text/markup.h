#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

struct StyledCharacter {
    char32_t Code = 0;
    bool Bold = false;
    float Scale = 1;           ///< Of the text's size.
    std::optional<Color> Ink;  ///< Replaces the text's colour, but still fades with it.
};

/// Every character as it stands.
std::vector<StyledCharacter> ReadPlainText(std::string_view text);

/// Understands `<b>`, `<color=#rrggbb>` or `#rrggbbaa`, `<size=40>` or `<size=150%>`, and their closing tags, which
/// nest and may be left out. Anything else in angle brackets is ordinary text. `size` is the text's own size.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size);

}  // namespace Engine

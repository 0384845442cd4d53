/*
 * Loading opens a font's faces, which must happen before a lookup; a lookup then tries the font's
 * own face and passes what it lacks down the fallback chain.
 */
#include "engine/text/font.h"

#include "engine/assets/fields.h"

namespace Engine {

REGISTER_TYPE(Font);

void Font::Describe(Fields& fields) {
    fields.Required("File", _file);
    fields.Optional("BoldFile", _boldFile);
    fields.Optional("Fallback", _fallback);
}

void Font::OnLoaded() {
    // `Find` recurses along this chain, so a loop back here would never end for a character that
    // no font has.
    for (const Font* next = _fallback; next; next = next->_fallback) {
        if (next == this) throw std::runtime_error("a font cannot be its own fallback");
    }
    _regular = std::make_unique<FontFace>(_file);
    if (!_boldFile.empty()) _bold = std::make_unique<FontFace>(_boldFile);
}

Font::Match Font::Find(char32_t character, bool bold) {
    FontFace& face = bold && _bold ? *_bold : *_regular;
    const Glyph& glyph = face.Find(character);
    // Index 0 is the missing-character sign, returned only by the chain's last font. `bold` is
    // passed on, so the font that answers decides on thickening by its own bold cut.
    if (glyph.Index == 0 && _fallback) return _fallback->Find(character, bold);
    return {&glyph, bold && !_bold};
}

}  // namespace Engine

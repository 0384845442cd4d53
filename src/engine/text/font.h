#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/ref.h"
#include "engine/text/font_face.h"

namespace Engine {

/// A typeface: a font file, optionally its bold cut, and the font to ask for the characters that they lack.
class Font : public Asset {
public:
    /// What a text uses unless it names another font.
    static constexpr const char* DefaultPath = "Fonts/Default";

    struct Match {
        const Glyph* Found = nullptr;  ///< Never null: the missing-character sign when no font has the character.
        bool NeedsThickening = false;  ///< Bold was asked of a font without a bold cut.
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Match Find(char32_t character, bool bold);

private:
    std::string _file;
    std::string _boldFile;
    Ref<Font> _fallback;
    std::unique_ptr<FontFace> _regular;
    std::unique_ptr<FontFace> _bold;
};

}  // namespace Engine

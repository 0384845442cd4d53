#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/maths.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class FontFace;

/// One character of one face. It lives, at one address, as long as its face.
struct Glyph {
    FontFace* Face = nullptr;
    unsigned Index = 0;  ///< 0 is the face's sign for a missing character.
    float Advance = 0;   ///< In ems.
};

/// A glyph as signed distances to its outline: 128 on it, 255 and 0 at `Spread` texels inside and outside.
struct DistanceField {
    static constexpr int TexelsPerEm = 40;
    static constexpr int Spread = 6;

    int Width = 0;
    int Height = 0;
    glm::ivec2 Origin{0};              ///< The bottom-left corner, in texels from the pen.
    std::vector<std::uint8_t> Texels;  ///< Rows from the bottom up; empty for a blank glyph.
};

/// An open font file.
class FontFace {
public:
    /// Throws when the file is missing or is no outline font.
    explicit FontFace(const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& Find(char32_t character);
    /// The correction to the advance between two of this face's glyphs, in ems.
    float Kerning(const Glyph& left, const Glyph& right) const;
    DistanceField Render(const Glyph& glyph);

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace Engine

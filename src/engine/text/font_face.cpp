/*
 * Opens a font through FreeType and turns its glyphs into signed distance fields. Find hands out
 * one cached Glyph per character, whose index Kerning and Render then use. Render loads the glyph
 * into the face's slot, rasterises it for the sign and traces its outline for the distances, and
 * Encode joins the two into one byte per texel. The slot belongs to the face, so a later Render
 * overwrites the outline and bitmap of an earlier one.
 */
#include "engine/text/font_face.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float UnitsPerTexel = 64;  // Scaled outlines are in 26.6 fixed point.
constexpr int StepsPerCurve = 5;

/// Follows an outline and keeps, for every texel near it, the squared distance to its nearest point.
class OutlineTracer {
public:
    // The whole outline is traced here, so Distance can be asked at once. Starting at Spread
    // squared caps each distance at 6 texels, which keeps Encode within a byte.
    OutlineTracer(FT_Outline& outline, glm::ivec2 origin, glm::ivec2 size)
        : _origin(origin), _size(size), _squared(size.x * size.y, DistanceField::Spread * DistanceField::Spread) {
        const FT_Outline_Funcs steps{.move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
        // FreeType closes each contour with a line back to its start. A callback that returned
        // anything but 0 would stop the walk.
        FT_Outline_Decompose(&outline, &steps, this);
    }

    float Distance(int x, int y) const { return std::sqrt(_squared[y * _size.x + x]); }

private:
    static OutlineTracer& Self(void* user) { return *static_cast<OutlineTracer*>(user); }

    static int Move(const FT_Vector* to, void* user) {
        Self(user)._pen = Self(user).ToTexels(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        Self(user).LineTo(Self(user).ToTexels(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        OutlineTracer& self = Self(user);
        const Vec2 middle = self.ToTexels(control), end = self.ToTexels(to);
        // Raises the quadratic curve to the same cubic one: with start 0, control 3 and end 6, the
        // inner points are 2 and 4.
        self.CurveTo(glm::mix(self._pen, middle, 2.0f / 3), glm::mix(end, middle, 2.0f / 3), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        OutlineTracer& self = Self(user);
        self.CurveTo(self.ToTexels(first), self.ToTexels(second), self.ToTexels(to));
        return 0;
    }

    /// Whole coordinates are the centres of texels.
    Vec2 ToTexels(const FT_Vector* point) const {
        // With an origin of -6, x = 96 is 1.5 texels from the pen and becomes 1.5 + 6 - 0.5 = 7,
        // the centre of column 7.
        return Vec2(point->x, point->y) / UnitsPerTexel - Vec2(_origin) - 0.5f;
    }

    void CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        // A copy, because LineTo moves the pen at each step while the formula still needs the
        // first point.
        const Vec2 start = _pen;
        for (int step = 1; step <= StepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / StepsPerCurve, u = 1 - t;
            LineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
        }
    }

    void LineTo(Vec2 end) {
        const Vec2 along = end - _pen;
        // The lower bound keeps a segment of no length from dividing by zero; it then counts as a
        // point.
        const float perLength = 1 / std::max(glm::dot(along, along), 1e-6f);
        // Texels outside these limits are at least Spread away and could not improve. A segment
        // from x = 10.3 to 12.6 visits columns 5 to 18. Clamping to the field keeps the writes
        // inside _squared.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(_pen, end)) - DistanceField::Spread + 1, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(_pen, end)) + DistanceField::Spread, _size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - _pen;
                // The clamp keeps the nearest point on the segment, so beyond an end the distance
                // is to that end.
                const Vec2 away = offset - along * std::clamp(glm::dot(offset, along) * perLength, 0.0f, 1.0f);
                float& nearest = _squared[y * _size.x + x];
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
        _pen = end;
    }

    glm::ivec2 _origin;
    glm::ivec2 _size;
    std::vector<float> _squared;
    Vec2 _pen{0};
};

int Coverage(const FT_Bitmap& bitmap, int x, int yFromBottom) {
    // The bitmap's first row is its top one: of 30 rows, yFromBottom 0 reads row 29, and 30 gives
    // -1, which counts as outside.
    const int row = static_cast<int>(bitmap.rows) - 1 - yFromBottom;
    const bool inside = x >= 0 && x < static_cast<int>(bitmap.width) && yFromBottom >= 0 && row >= 0;
    return inside ? bitmap.buffer[row * bitmap.pitch + x] : 0;
}

std::uint8_t Encode(float distance, int coverage) {
    // Where strokes overlap, an outline runs through solid ink and must not show as a seam.
    if (coverage == 255) distance = std::max(distance, 0.5f);
    // Half coverage decides the side. At distance 3 the result is 191 inside and 64 outside.
    const float signedDistance = coverage >= 128 ? distance : -distance;
    return static_cast<std::uint8_t>(std::lround(127.5f + 127.5f * signedDistance / DistanceField::Spread));
}

}  // namespace

FontFace::FontFace(const std::string& file) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(_library, file.c_str(), 0, &_face) != 0 || !FT_IS_SCALABLE(_face)) {
        // The destructor does not run when the constructor throws, so the library is released
        // here, along with a face that opened but has no outlines.
        FT_Done_FreeType(_library);
        throw std::runtime_error(fmt::format("cannot read the font file {}", file));
    }
    // A width of 0 means the same as the height. This makes the slot's outlines and bitmaps come
    // out at the field's own resolution.
    FT_Set_Pixel_Sizes(_face, 0, DistanceField::TexelsPerEm);
}

FontFace::~FontFace() {
    FT_Done_FreeType(_library);  // Closes the face too.
}

const Glyph& FontFace::Find(char32_t character) {
    // References into an unordered_map survive rehashing, which gives a glyph its lasting address.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(_face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(_face, index, FT_LOAD_NO_SCALE, &advance);
        // The advance is in font units: 1024 in a face of 2048 units per em is 0.5.
        entry->second = {this, index, static_cast<float>(advance) / _face->units_per_EM};
    }
    return entry->second;
}

float FontFace::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    if (FT_HAS_KERNING(_face)) FT_Get_Kerning(_face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _face->units_per_EM;
}

DistanceField FontFace::Render(const Glyph& glyph) {
    // An embedded bitmap would bring no outline to trace, hence FT_LOAD_NO_BITMAP.
    if (FT_Load_Glyph(_face, glyph.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_GlyphSlot slot = _face->glyph;
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    // The outline gives exact distances and the bitmap their sign, many times faster than FreeType's own fields.
    constexpr int Margin = DistanceField::Spread;
    const glm::ivec2 ink(slot->bitmap.width, slot->bitmap.rows);
    // Ink of 20 by 30 with left 2 and top 28 gives a field of 32 by 42 with its origin at (-4,
    // -8).
    DistanceField field{.Width = ink.x + 2 * Margin,
                        .Height = ink.y + 2 * Margin,
                        .Origin = glm::ivec2(slot->bitmap_left, slot->bitmap_top - ink.y) - Margin};
    const OutlineTracer tracer(slot->outline, field.Origin, {field.Width, field.Height});
    field.Texels.reserve(field.Width * field.Height);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            field.Texels.push_back(Encode(tracer.Distance(x, y), Coverage(slot->bitmap, x - Margin, y - Margin)));
        }
    }
    return field;
}

}  // namespace Engine

#pragma once

#include <unordered_map>

#include "engine/render/texture_atlas.h"
#include "engine/text/font_face.h"

namespace Engine {

/// The distance fields of the glyphs that have been drawn so far, of all fonts and for all sizes.
class GlyphAtlas {
public:
    /// In texels. A blank glyph, and one for which there was no room in this frame, has no size.
    struct Slot {
        Vec2 Corner{0};
        Vec2 Size{0};
        Vec2 Origin{0};  ///< From the pen to the corner.
    };

    GlyphAtlas();

    /// Starts afresh if the last frame ran out of room.
    void BeginFrame();
    const Slot& Find(const Glyph& glyph);

    Texture& GetTexture() { return _atlas.GetTexture(); }

private:
    TextureAtlas _atlas{1};
    std::unordered_map<const Glyph*, Slot> _slots;
    bool _full = false;
};

}  // namespace Engine

/*
 * Renders a glyph's distance field on its first request and remembers its place in one shared
 * texture; BeginFrame empties both once the texture has run out of room.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

namespace Engine {

GlyphAtlas::GlyphAtlas() {
    GetTexture().Mipmaps = false;
}

void GlyphAtlas::BeginFrame() {
    if (!std::exchange(_full, false)) return;
    _atlas.Clear();
    _slots.clear();
}

const GlyphAtlas::Slot& GlyphAtlas::Find(const Glyph& glyph) {
    const auto [entry, isNew] = _slots.try_emplace(&glyph);
    Slot& slot = entry->second;
    if (!isNew) return slot;

    DistanceField field = glyph.Face->Render(glyph);
    if (field.Texels.empty()) return slot;
    if (const auto corner = _atlas.Add({field.Width, field.Height, 1, std::move(field.Texels)})) {
        slot = {Vec2(*corner), Vec2(field.Width, field.Height), Vec2(field.Origin)};
    } else {
        // The sizeless slot stays in the map, so this glyph is not rendered again until BeginFrame
        // clears it.
        _full = true;
    }
    return slot;
}

}  // namespace Engine

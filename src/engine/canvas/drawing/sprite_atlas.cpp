/*
 * Packs sprites on first use and remembers where each went. Find answers from the slots or packs
 * the sprite, together with those announced through Expect. Small ones go to the shared sheet, the
 * rest to textures of their own.
 */
#include "engine/canvas/drawing/sprite_atlas.h"

#include "engine/canvas/sprite.h"

namespace Engine {
namespace {

constexpr float MaxSharedArea = 320 * 320;
/// Edge pixels are repeated this far outwards, so that a shrunken sprite does not pick up its neighbours.
constexpr int Margin = 8;

bool IsSmall(const Sprite& sprite) {
    return sprite.Size().x * sprite.Size().y <= MaxSharedArea;
}

Bitmap PremultipliedWithMargin(const Bitmap& source) {
    Bitmap result = Bitmap::Blank(source.Width + 2 * Margin, source.Height + 2 * Margin);
    std::uint8_t* to = result.Bytes.data();
    for (int y = 0; y < result.Height; ++y) {
        const int rowStart = Clamp(y - Margin, 0, source.Height - 1) * source.Width;
        for (int x = 0; x < result.Width; ++x) {
            const std::uint8_t* from = &source.Bytes[(rowStart + Clamp(x - Margin, 0, source.Width - 1)) * 4];
            // Adding 127 rounds to the nearest: 3 at alpha 128 is about 1.5 and becomes 2, where
            // plain division would give 1.
            for (int channel = 0; channel < 3; ++channel) *to++ = (from[channel] * from[3] + 127) / 255;
            *to++ = from[3];
        }
    }
    return result;
}

}  // namespace

void SpriteAtlas::Expect(Sprite& sprite) {
    if (IsSmall(sprite)) _expected.emplace_back(&sprite);
}

const SpriteAtlas::Slot& SpriteAtlas::Find(const Sprite& sprite) {
    if (const auto found = _slots.find(&sprite); found != _slots.end()) return found->second;
    for (const Sprite* other : _expected) {
        // The reference is tested because an expected sprite may be gone by now.
        if (other && other != &sprite) Pack(*other);
    }
    _expected.clear();
    Pack(sprite);
    return _slots.at(&sprite);
}

void SpriteAtlas::Pack(const Sprite& sprite) {
    Bitmap pixels = PremultipliedWithMargin(sprite.GetTexture().Pixels());
    // A small sprite that the atlas does not take falls through to its own sheet.
    if (const auto corner = IsSmall(sprite) ? _atlas.Add(pixels) : std::nullopt) {
        _slots[&sprite] = {&SharedSheet(), Vec2(*corner + Margin)};
    } else {
        // Held by pointer, so that a texture keeps its address, which slots store, as the list
        // grows.
        Texture& sheet = *_ownSheets.emplace_back(std::make_unique<Texture>(std::move(pixels)));
        sheet.Repeats = false;
        _slots[&sprite] = {&sheet, Vec2(Margin)};
    }
}

}  // namespace Engine

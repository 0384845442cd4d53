/*
 * Wraps a texture as a sprite and tells the world's SpriteAtlas about those made from a file.
 */
#include "engine/canvas/sprite.h"

#include "engine/assets/assets.h"
#include "engine/canvas/drawing/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace Engine {

std::unique_ptr<Sprite> Sprite::FromFile(std::string_view path) {
    Texture* texture = Assets::TryLoad<Texture>(path);
    // A texture that cannot be loaded gives null, and the atlas is not told.
    if (!texture) return nullptr;
    auto sprite = std::make_unique<Sprite>(*texture);
    World::Get<SpriteAtlas>().Expect(*sprite);
    return sprite;
}

Sprite::Sprite(Texture& texture) : _texture(&texture) {}

Texture& Sprite::GetTexture() const {
    return *_texture;
}

Vec2 Sprite::Size() const {
    return {_texture->Width(), _texture->Height()};
}

}  // namespace Engine

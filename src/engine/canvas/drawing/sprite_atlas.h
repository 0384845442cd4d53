#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/texture_atlas.h"

namespace Engine {

class Sprite;

/// The world's sprites as the canvas shader reads them, with alpha multiplied in. Small ones share one texture.
class SpriteAtlas {
public:
    struct Slot {
        Texture* Sheet = nullptr;
        Vec2 Corner{0};  ///< In texels.
    };

    /// Has the sprite packed with the next one that is needed, so that opening a panel does not upload the sheet again.
    void Expect(Sprite& sprite);
    const Slot& Find(const Sprite& sprite);

    Texture& SharedSheet() { return _atlas.GetTexture(); }

private:
    void Pack(const Sprite& sprite);

    TextureAtlas _atlas{4};
    std::vector<std::unique_ptr<Texture>> _ownSheets;
    std::unordered_map<const Sprite*, Slot> _slots;
    std::vector<Ref<Sprite>> _expected;
};

}  // namespace Engine

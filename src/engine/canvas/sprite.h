#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace Engine {

class Texture;

/// A picture for an `Image`, referred to by its path under Art, such as "Art/Icons/Sell".
class Sprite : public Asset {
public:
    static std::unique_ptr<Sprite> FromFile(std::string_view path);

    explicit Sprite(Texture& texture);

    Texture& GetTexture() const;
    /// In pixels.
    Vec2 Size() const;

private:
    Ref<Texture> _texture;
};

}  // namespace Engine

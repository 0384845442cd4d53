#pragma once

#include <unordered_map>

#include "engine/base/ref.h"
#include "engine/render/gl/gl_object.h"

namespace Engine {

class Texture;

/// The graphics card's copies of textures, each kept for as long as its original lives.
class TextureCache {
public:
    TextureCache();

    /// Uploads what has changed. Nothing, and a file that cannot be decoded, are plain white.
    void Bind(int unit, const Texture* texture);
    void DropDead();

private:
    struct Copy {
        GlTexture Name;
        LifeId Original;
        std::uint32_t Version = 0;
        int Width = 0;
        int Height = 0;
    };

    static void Upload(Copy& copy, const Texture& texture);

    std::unordered_map<const Texture*, Copy> _copies;
    GlTexture _white;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/texture.h"

namespace Engine {

/// Small pictures packed in rows into one texture. The texture grows upwards as it fills, so places are given in
/// texels, and a shader divides them by the texture's size.
class TextureAtlas {
public:
    explicit TextureAtlas(int channels);

    /// Copies a picture in and gives its bottom left corner; nothing when there is no room.
    std::optional<glm::ivec2> Add(const Bitmap& picture);
    void Clear();

    Texture& GetTexture() { return _texture; }

private:
    struct Row {
        int Bottom = 0;
        int Height = 0;
        int UsedWidth = 0;
    };

    Row* FindRow(int width, int height);

    Texture _texture;
    std::vector<Row> _rows;
};

}  // namespace Engine

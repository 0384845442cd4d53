#pragma once

#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/shader_values.h"

namespace Engine {

/// The values that differ from object to object within a draw call, in a texture that vertex shaders read.
class ObjectTable {
public:
    void Set(std::uint32_t object, const Mat4& transform, const ShaderValues& values);
    /// Uploads the first `count` objects and leaves the table bound.
    void Upload(std::uint32_t count);

private:
    /// Include/Common.glsl reads this layout.
    struct Entry {
        glm::mat3x4 TransformRows;
        Vec4 Tint;
        Vec4 Emission;
        Vec4 UvPlacement;
    };
    static constexpr int ObjectsPerRow = 256;

    void Reserve(std::uint32_t count);

    std::vector<Entry> _entries;
    GlTexture _texture;
    int _textureRows = 0;
};

}  // namespace Engine

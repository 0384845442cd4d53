/*
 * Collects one entry per object in memory, then copies whole rows of them to a float texture.
 */
#include "engine/render/gl/object_table.h"

namespace Engine {

void ObjectTable::Set(std::uint32_t object, const Mat4& transform, const ShaderValues& values) {
    const bool emits = values.Surface().IsKeywordEnabled(EmissionKeyword);
    const Vec3 emission = emits ? Vec3(values.Numbers(Properties::EmissionColor, Vec4(1))) : Vec3(0);
    Reserve(object + 1);
    // Only the top three rows of the transform are kept; the fourth is taken to be 0, 0, 0, 1.
    _entries[object] = {glm::mat3x4(glm::transpose(transform)), values.Numbers(Properties::Tint, Vec4(1)),
                        Vec4(emission, values.Numbers(Properties::EmissionPower, Vec4(1)).x),
                        values.Numbers(Properties::MainTexPlacement, {1, 1, 0, 0})};
}

void ObjectTable::Upload(std::uint32_t count) {
    // An entry is 96 bytes, or 6 texels, so a row of 256 objects is 1536 texels wide.
    constexpr int Width = ObjectsPerRow * sizeof(Entry) / sizeof(Vec4);
    const int rows = static_cast<int>(count) / ObjectsPerRow + 1;
    // The upload reads full rows, so the entries must fill the last one too.
    Reserve(rows * ObjectsPerRow);
    BindTexture(ObjectTableUnit, _texture);
    // Doubling the height makes reallocation rare. It discards the old contents, which the upload
    // below replaces.
    if (rows > _textureRows) {
        _textureRows = 2 * rows;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Width, _textureRows, 0, GL_RGBA, GL_FLOAT, nullptr);
        SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, rows, GL_RGBA, GL_FLOAT, _entries.data());
}

void ObjectTable::Reserve(std::uint32_t count) {
    if (_entries.size() < count) _entries.resize(count);
}

}  // namespace Engine

/*
 * Copies textures to the graphics card when they are first bound, and again when they change.
 * `Bind` compares the life and version noted in the copy with those of the texture, and uploads on
 * a difference. The map goes by address, so the life is what tells a new texture from a dead one
 * that lay in the same place.
 */
#include "engine/render/gl/texture_cache.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

GLenum FormatOf(const Bitmap& pixels) {
    return pixels.Channels == 1 ? GL_RED : GL_RGBA;
}

void UploadWhole(const Bitmap& pixels) {
    const bool alphaOnly = pixels.Channels == 1;
    glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, pixels.Width, pixels.Height, 0, FormatOf(pixels),
                 GL_UNSIGNED_BYTE, pixels.Bytes.data());
    const GLint whiteWithAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    // The single channel is read as alpha, with white for the colour: a byte of 255 gives (1, 1,
    // 1, 1) and 0 gives (1, 1, 1, 0).
    if (alphaOnly) glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
}

void UploadRowsAfter(std::uint32_t version, const Texture& texture) {
    const Bitmap& pixels = texture.Pixels();
    // Trims unchanged rows from both ends and uploads the block between. With row versions 5, 7,
    // 5, 8, 5 and a copy at version 5, rows 1 to 3 are sent, the unchanged row 2 among them.
    int first = 0;
    int end = pixels.Height;
    while (first < end && texture.RowVersion(first) <= version) ++first;
    while (first < end && texture.RowVersion(end - 1) <= version) --end;
    const std::size_t offset = static_cast<std::size_t>(first) * pixels.Width * pixels.Channels;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, pixels.Width, end - first, FormatOf(pixels), GL_UNSIGNED_BYTE,
                    pixels.Bytes.data() + offset);
}

}  // namespace

TextureCache::TextureCache() {
    BindTexture(FirstMaterialUnit, _white);
    UploadWhole({1, 1, 4, {255, 255, 255, 255}});
    SetSampling(GL_NEAREST, GL_NEAREST, GL_REPEAT);
}

void TextureCache::Bind(int unit, const Texture* texture) {
    if (texture) Guarded(texture, [&] { texture->Pixels(); });
    if (!texture || texture->Pixels().Bytes.empty()) return BindTexture(unit, _white);

    Copy& copy = _copies[texture];
    // `Upload` works on whatever texture is bound, so the binding comes first.
    BindTexture(unit, copy.Name);
    if (copy.Original != texture->Life() || copy.Version != texture->Version()) Upload(copy, *texture);
}

void TextureCache::DropDead() {
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.Original.IsAlive(); });
}

void TextureCache::Upload(Copy& copy, const Texture& texture) {
    // Rows are packed without gaps. At OpenGL's default alignment of 4, a one-channel row 5 wide
    // would be read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sending rows alone needs storage of the right size that already holds this texture's older
    // content.
    if (copy.Original == texture.Life() && copy.Width == texture.Width() && copy.Height == texture.Height()) {
        UploadRowsAfter(copy.Version, texture);
    } else {
        UploadWhole(texture.Pixels());
    }
    SetSampling(texture.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR,
                texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The smaller levels are made from the full-size one, so this has to follow the upload.
    if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    copy.Original = texture.Life();
    copy.Version = texture.Version();
    copy.Width = texture.Width();
    copy.Height = texture.Height();
}

}  // namespace Engine

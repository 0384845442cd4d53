#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"
#include "engine/render/bitmap.h"

namespace Engine {

/// A picture for shaders: a baked PNG, or pixels made at run time. Texture coordinate (0, 0) is its bottom left corner.
/// A file is not decoded until its pixels are needed.
class Texture : public Asset {
public:
    static std::unique_ptr<Texture> FromFile(std::string_view path);

    explicit Texture(Bitmap pixels);

    int Width() const { return _pixels.Width; }
    int Height() const { return _pixels.Height; }
    /// Row 0 is the bottom one. Coordinates outside the picture are clamped.
    Color GetPixel(int x, int y) const { return Pixels().GetPixel(x, y); }
    const Bitmap& Pixels() const;
    /// The whole picture is uploaded again before it is next drawn. Its size may be changed.
    Bitmap& EditPixels();
    /// Only these rows may be changed, and only they are uploaded again.
    Bitmap& EditRows(int first, int count);
    std::uint32_t Version() const { return _version; }
    /// The version at which a row was last changed.
    std::uint32_t RowVersion(int row) const;

    bool Repeats = true;  ///< Otherwise the edge pixels stretch outwards.
    bool Mipmaps = true;

private:
    mutable Bitmap _pixels;
    mutable std::filesystem::path _undecodedFile;
    std::uint32_t _version = 0;
    std::uint32_t _wholeVersion = 0;
    std::vector<std::uint32_t> _rowVersions;
};

}  // namespace Engine

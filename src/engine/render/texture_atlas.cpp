#include "engine/render/texture_atlas.h"

namespace Engine {
namespace {

constexpr int Width = 2048;
constexpr int MaxHeight = 4096;
/// Rows come in steps of this height, so that pictures of nearly one size share them.
constexpr int HeightStep = 8;
/// The sheet grows by this much at a time. A power of two, so that the smaller mipmaps stay in register.
constexpr int GrowthStep = 256;

int RoundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

}  // namespace

TextureAtlas::TextureAtlas(int channels) : _texture(Bitmap::Blank(Width, 1, channels)) {
    _texture.Repeats = false;
}

std::optional<glm::ivec2> TextureAtlas::Add(const Bitmap& picture) {
    Row* row = FindRow(picture.Width, RoundUp(picture.Height, HeightStep));
    if (!row) return std::nullopt;
    const glm::ivec2 corner(row->UsedWidth, row->Bottom);
    row->UsedWidth += picture.Width;

    if (const int top = row->Bottom + row->Height; top > _texture.Height()) {
        Bitmap& grown = _texture.EditPixels();
        grown.Height = RoundUp(top, GrowthStep);
        // What is only reserved takes no memory, and the sheet never has to be moved.
        grown.Bytes.reserve(static_cast<std::size_t>(Width) * MaxHeight * grown.Channels);
        grown.Bytes.resize(static_cast<std::size_t>(Width) * grown.Height * grown.Channels);
    }
    Bitmap& sheet = _texture.EditRows(corner.y, picture.Height);
    const int rowBytes = picture.Width * picture.Channels;
    for (int y = 0; y < picture.Height; ++y) {
        std::copy_n(&picture.Bytes[y * rowBytes], rowBytes,
                    &sheet.Bytes[((corner.y + y) * Width + corner.x) * sheet.Channels]);
    }
    return corner;
}

void TextureAtlas::Clear() {
    _rows.clear();
    std::ranges::fill(_texture.EditPixels().Bytes, 0);
}

TextureAtlas::Row* TextureAtlas::FindRow(int width, int height) {
    for (Row& row : _rows) {
        if (row.Height == height && row.UsedWidth + width <= Width) return &row;
    }
    const int top = _rows.empty() ? 0 : _rows.back().Bottom + _rows.back().Height;
    if (width > Width || top + height > MaxHeight) return nullptr;
    return &_rows.emplace_back(Row{top, height});
}

}  // namespace Engine

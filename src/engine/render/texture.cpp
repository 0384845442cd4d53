/*
 * Holds a picture whose file is decoded at the first request for pixels, and numbers its edits so
 * that an uploader can tell which rows are stale. Until then the bitmap supplies only the size,
 * and a path that is not empty marks the decoding as due.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/assets/assets.h"

namespace Engine {
namespace {

/// Files store clear pixels as black, which filtering would smear into a dark fringe round every shape.
void ColorClearPixels(Bitmap& bitmap) {
    constexpr std::size_t Alpha = 3;
    auto& bytes = bitmap.Bytes;
    std::array<std::uint64_t, 4> sums{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // Weighting by alpha makes solid pixels count most: opaque red beside blue of alpha 85
        // averages to red 191 and blue 63.
        for (std::size_t c = 0; c < Alpha; ++c) sums[c] += bytes[i + c] * bytes[i + Alpha];
        sums[Alpha] += bytes[i + Alpha];
    }
    if (sums[Alpha] == 0) return;
    for (std::size_t c = 0; c < Alpha; ++c) sums[c] /= sums[Alpha];
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        if (bytes[i + Alpha] == 0) std::copy_n(sums.begin(), Alpha, &bytes[i]);
    }
}

}  // namespace

std::unique_ptr<Texture> Texture::FromFile(std::string_view path) {
    const auto file = Assets::FindFile(std::string(path) + ".png");
    if (!file) return nullptr;
    auto texture = std::make_unique<Texture>(Bitmap::LoadSize(*file));
    texture->_undecodedFile = *file;
    return texture;
}

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}

const Bitmap& Texture::Pixels() const {
    if (!_undecodedFile.empty()) {
        _pixels = Bitmap::Load(std::exchange(_undecodedFile, {}));
        ColorClearPixels(_pixels);
    }
    return _pixels;
}

Bitmap& Texture::EditPixels() {
    // Decoding must come first, or it would later overwrite the edit.
    Pixels();
    _wholeVersion = ++_version;
    _rowVersions.clear();
    return _pixels;
}

Bitmap& Texture::EditRows(int first, int count) {
    Pixels();
    ++_version;
    // Rows not yet listed take the last whole edit's version. After a whole edit at 3, editing
    // rows 2 and 3 gives them 4 and leaves the others at 3.
    _rowVersions.resize(Height(), _wholeVersion);
    for (int row = std::max(first, 0); row < std::min(first + count, Height()); ++row) _rowVersions[row] = _version;
    return _pixels;
}

std::uint32_t Texture::RowVersion(int row) const {
    return row < std::ssize(_rowVersions) ? _rowVersions[row] : _wholeVersion;
}

}  // namespace Engine

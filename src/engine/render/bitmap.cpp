/*
 * Reads pictures through stb, gives clamped access to single pixels and writes PNG files. Stb puts
 * the top row first and a bitmap the bottom one, so loading and saving both turn the rows over.
 * Pixel access shares one offset calculation that needs at least one pixel, which is why its
 * callers look for empty bytes first.
 */
#include "engine/render/bitmap.h"

#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

constexpr int Rgba = 4;
constexpr float FullByte = 255;

// The reason is that of stb's latest failure, so call this before any other stb call can replace
// it.
[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: not a readable picture ({})", file.string(), stbi_failure_reason()));
}

std::vector<std::uint8_t> FlipRows(const std::uint8_t* bytes, std::size_t rowSize, int height) {
    std::vector<std::uint8_t> flipped;
    flipped.reserve(rowSize * height);
    // The test sees the old value and the body the one below: a height of 3 copies rows 2, 1, 0,
    // and a height of 0 copies nothing.
    for (int row = height; row-- > 0;)
        flipped.insert(flipped.end(), bytes + row * rowSize, bytes + (row + 1) * rowSize);
    return flipped;
}

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y) {
    const std::size_t row = Clamp(y, 0, bitmap.Height - 1);
    // In a 4 by 2 RGBA picture, (9, 1) is clamped to (3, 1) and gives (1 * 4 + 3) * 4 = 28.
    return (row * bitmap.Width + Clamp(x, 0, bitmap.Width - 1)) * bitmap.Channels;
}

}  // namespace

Bitmap Bitmap::Blank(int width, int height, int channels) {
    return {width, height, channels, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    Bitmap bitmap;
    // Four channels are asked for whatever the file holds, to match the default of `Channels`.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &bitmap.Width, &bitmap.Height, nullptr, Rgba), stbi_image_free);
    if (!bytes) ThrowUnreadable(file);
    bitmap.Bytes = FlipRows(bytes.get(), static_cast<std::size_t>(bitmap.Width) * Rgba, bitmap.Height);
    return bitmap;
}

Bitmap Bitmap::LoadSize(const std::filesystem::path& file) {
    Bitmap bitmap;
    if (!stbi_info(file.c_str(), &bitmap.Width, &bitmap.Height, nullptr)) ThrowUnreadable(file);
    return bitmap;
}

Color Bitmap::GetPixel(int x, int y) const {
    if (Bytes.empty()) return Colors::Clear;
    const std::uint8_t* pixel = &Bytes[OffsetOf(*this, x, y)];
    if (Channels == 1) return Colors::White.WithAlpha(pixel[0] / FullByte);
    return {pixel[0] / FullByte, pixel[1] / FullByte, pixel[2] / FullByte, pixel[3] / FullByte};
}

void Bitmap::SetPixel(int x, int y, const Color& color) {
    if (Bytes.empty()) return;
    // The added half makes the cast below round to the nearest: 0.5 becomes 128, and 1 becomes
    // 255.5, which is cut to 255.
    const Vec4 values = glm::clamp(color.ToVec4(), 0.0f, 1.0f) * FullByte + 0.5f;
    std::uint8_t* pixel = &Bytes[OffsetOf(*this, x, y)];
    // A single channel starts at index 3, the alpha; four start at 0, the red.
    for (int i = 0; i < Channels; ++i) pixel[i] = static_cast<std::uint8_t>(values[Rgba - Channels + i]);
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    if (Bytes.empty()) return false;
    const int rowSize = Width * Channels;
    const auto topDown = FlipRows(Bytes.data(), rowSize, Height);
    return stbi_write_png(file.c_str(), Width, Height, Channels, topDown.data(), rowSize) != 0;
}

}  // namespace Engine

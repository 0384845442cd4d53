#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// Pixels in memory, the bottom row first, with colours in sRGB and alpha not multiplied in.
struct Bitmap {
    /// Filled with zeros.
    static Bitmap Blank(int width, int height, int channels = 4);
    /// These two throw `std::runtime_error` for a file that is no picture. The second leaves `Bytes` empty.
    static Bitmap Load(const std::filesystem::path& file);
    static Bitmap LoadSize(const std::filesystem::path& file);

    /// Coordinates outside the picture are clamped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width = 0;
    int Height = 0;
    int Channels = 4;  ///< 4 is RGBA. 1 is alpha alone, and reads as white with that alpha, in shaders too.
    std::vector<std::uint8_t> Bytes;
};

}  // namespace Engine

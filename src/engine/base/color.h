/*
 * A plain value of four floats whose arithmetic works channel by channel, alpha included, and
 * clamps nothing, so results may leave the range from 0 to 1.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/maths.h"

namespace Engine {

/// An sRGB colour with straight alpha. Channels above 1 glow.
struct Color {
    // The default is opaque white, which changes nothing when another colour is multiplied by it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    // Two opaque colours leave an alpha of 0: `White - Red` is {0, 1, 1, 0}.
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades as well as darkens: `White * 0.5f` has an alpha of 0.5, which `WithAlpha` can set
    // back.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

}  // namespace Engine

#pragma once

#include "engine/base/color.h"

namespace Engine {

inline Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

/// The light that a colour stands for. Squaring stands in for the sRGB curve, as it does in the shaders.
inline Vec3 Linear(const Color& color) {
    return Rgb(color) * Rgb(color);
}

}  // namespace Engine

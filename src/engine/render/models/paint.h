#pragma once

#include <optional>

#include "engine/base/color.h"

namespace Engine {

/// How a surface is coloured and finished.
struct Paint {
    Color Base;
    std::optional<Color> Top;  ///< Blends from `Base` at the shape's bottom to this at its top.
    float Glow = 0;
    float Gloss = 0;
    float Speckle = 0;    ///< The share by which each face is lighter or darker at random.
    bool Smooth = false;  ///< Shades gentle edges as curves; sharp ones stay sharp.
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace Quorvil {

/// Smooth random swells about one unit across, in [0, 1] and mostly near the middle.
float ValueNoise(Vec2 place, std::uint32_t seed);

/// Blends the values at the four whole-numbered corners round a place, with no crease between squares.
float BlendCorners(Vec2 place, auto valueAt) {
    const glm::ivec2 corner(glm::floor(place));
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, place - Vec2(corner));
    return Lerp(Lerp(valueAt(corner), valueAt(corner + glm::ivec2(1, 0)), share.x),
                Lerp(valueAt(corner + glm::ivec2(0, 1)), valueAt(corner + 1), share.x), share.y);
}

}  // namespace Quorvil

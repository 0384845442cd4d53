#pragma once

#include "engine/base/maths.h"

namespace Engine {

/// A rectangle along the axes, with +Y up.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Size() const { return Max - Min; }
    /// From (0, 0) at `Min` to (1, 1) at `Max`.
    Vec2 At(Vec2 fractions) const { return Min + Size() * fractions; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine

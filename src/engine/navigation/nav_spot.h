#pragma once

#include <cstdint>

#include "engine/base/maths.h"

namespace Engine {

/// A point of a mesh with the polygon that it lies on, from which the next step is quick to find.
struct NavSpot {
    Vec3 Position{0};
    std::uint32_t Polygon = 0;

    explicit operator bool() const { return Polygon != 0; }
};

}  // namespace Engine

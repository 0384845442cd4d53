#pragma once

#include <array>

#include "engine/base/maths.h"

namespace Engine {

/// The space that a view sees. Its tests may pass something just outside, and never fail something inside.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    bool Touches(const Bounds& box) const;
    bool Touches(const Vec3& centre, float radius) const;

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace Engine

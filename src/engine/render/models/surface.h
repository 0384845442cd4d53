#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// Bare geometry, before it is placed and painted. A face looks along cross(b - a, c - a).
struct Surface {
    /// A triangle or a quad, as indices into `Points`.
    struct Face {
        std::array<uint32_t, 4> Corners{};
        int Count = 0;
    };

    std::vector<Vec3> Points;
    std::vector<Face> Faces;

    /// Corners that coincide are merged, so a quad at the tip of a cone becomes a triangle, or nothing.
    void AddFace(std::initializer_list<uint32_t> corners);
    /// Fills a flat outline, which may be concave but must not cross itself.
    void AddPolygon(std::vector<uint32_t> corners);
    /// Skins `Points`, taken as loops of `loopSize` points each. Loops that run clockwise when seen from the last
    /// one give a skin that looks outwards.
    void JoinLoops(uint32_t loopSize);
    /// Fills the first and the last loop.
    void CapLoops(uint32_t loopSize);
    /// Faces keep looking outwards when `matrix` mirrors.
    void Transform(const Mat4& matrix);
    void TurnInsideOut();

    /// Points along the face's normal and is as long as twice its area.
    Vec3 AreaVector(const Face& face) const;
};

}  // namespace Engine

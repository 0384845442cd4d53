#pragma once

#include <array>
#include <span>

#include "engine/canvas/rect.h"

namespace Engine {

/// The points p for which dot(Normal, p) + Offset is not negative.
struct HalfPlane {
    Vec2 Normal{0};
    float Offset = 0;

    static HalfPlane Through(Vec2 point, Vec2 normal) { return {normal, -glm::dot(normal, point)}; }
    float Depth(Vec2 point) const { return glm::dot(Normal, point) + Offset; }
    HalfPlane Opposite() const { return {-Normal, -Offset}; }
};

/// What is left of a rectangle after straight cuts. Its corners run clockwise.
class Polygon {
public:
    explicit Polygon(const Rect& rect)
        : _corners{rect.Min, Vec2(rect.Min.x, rect.Max.y), rect.Max, Vec2(rect.Max.x, rect.Min.y)} {}

    void Keep(const HalfPlane& side);
    bool IsEmpty() const { return _count < 3; }
    std::span<const Vec2> Corners() const { return std::span(_corners).first(_count); }

private:
    /// A cut adds one at most: four for clipping, two for a fill and two for a strip of a curve.
    static constexpr std::size_t MaxCorners = 12;

    std::array<Vec2, MaxCorners> _corners;
    std::size_t _count = 4;
};

}  // namespace Engine

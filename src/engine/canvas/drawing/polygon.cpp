/*
 * Cuts a convex polygon by walking its edges, keeping corners on the wanted side and adding one at
 * each crossing.
 */
#include "engine/canvas/drawing/polygon.h"

namespace Engine {

void Polygon::Keep(const HalfPlane& side) {
    const Polygon whole = *this;
    const auto add = [this](Vec2 corner) {
        if (_count < MaxCorners) _corners[_count++] = corner;
    };
    _count = 0;
    for (std::size_t i = 0; i < whole._count; ++i) {
        const Vec2 from = whole._corners[i], to = whole._corners[(i + 1) % whole._count];
        const float fromDepth = side.Depth(from), toDepth = side.Depth(to);
        if (fromDepth >= 0) add(from);
        // Depths 3 and -1 cross at three quarters of the edge. A corner exactly on the cut gives a
        // product of 0 and is not added twice.
        if (fromDepth * toDepth < 0) add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace Engine

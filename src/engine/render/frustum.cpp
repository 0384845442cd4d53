/*
 * Cuts the space a matrix sees into six inward-facing planes, and tests boxes and spheres against
 * each.
 */
#include "engine/render/frustum.h"

namespace Engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside where -w <= x <= w, so both w + x and w - x must be at least zero.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // Unit normals turn the dot products into distances, which a sphere's radius can be compared
    // with.
    for (Vec4& plane : _planes) plane /= Length(Vec3(plane));
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec4 centre(box.Center(), 1);
    const Vec3 half = box.Size() / 2.0f;
    // The right side is how far the box reaches along the normal: half sizes (2, 1, 1) against
    // normal (1, 0, 0) reach 2.
    return std::ranges::all_of(
        _planes, [&](const Vec4& plane) { return glm::dot(plane, centre) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

bool Frustum::Touches(const Vec3& centre, float radius) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

}  // namespace Engine

/*
 * Keeps a list of points and the faces that index into it, leaving out faces of no area. New faces
 * pass through `AddFace`: `JoinLoops` sends it quads, and `AddPolygon` sends it the triangles it
 * clips off, also on behalf of `CapLoops`. Corners are compared by position at the time of the
 * call, so points have to be in place before faces are added.
 */
#include "engine/render/models/surface.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

bool Coincide(Vec3 a, Vec3 b) {
    constexpr float Tolerance = 1e-6f;
    return glm::distance(a, b) < Tolerance;
}

// Adds up a fan from the first corner. Triangles of a concave outline that turn the other way
// count negatively, so the sum stays right.
Vec3 PolygonAreaVector(std::span<const Vec3> points, std::span<const uint32_t> corners) {
    const Vec3 first = points[corners[0]];
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(points[corners[i - 1]] - first, points[corners[i]] - first);
    }
    return sum;
}

void MergeCoincident(std::span<const Vec3> points, std::vector<uint32_t>& corners) {
    const auto coincide = [&](uint32_t a, uint32_t b) { return Coincide(points[a], points[b]); };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
}

/// Whether the corner at `at` is convex and can be cut off without covering another corner.
bool IsEar(std::span<const Vec3> points, std::span<const uint32_t> corners, size_t at, Vec3 normal) {
    const size_t count = corners.size();
    const Vec3 a = points[corners[(at + count - 1) % count]];
    const Vec3 b = points[corners[at]];
    const Vec3 c = points[corners[(at + 1) % count]];
    const auto side = [&](Vec3 from, Vec3 to, Vec3 p) { return glm::dot(glm::cross(to - from, p - from), normal); };
    if (side(a, b, c) <= 0) return false;
    // Skips the three corners of the ear itself. A corner on its border counts as covered.
    for (size_t i = 2; i + 1 < count; ++i) {
        const Vec3 p = points[corners[(at + i) % count]];
        if (side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0) return false;
    }
    return true;
}

}  // namespace

// Compares with every corner kept so far, not just the last, and keeps the first of those that
// coincide. `Face` has room for four.
void Surface::AddFace(std::initializer_list<uint32_t> corners) {
    Face face;
    for (uint32_t corner : corners) {
        const auto repeats = [&](uint32_t kept) { return Coincide(Points[kept], Points[corner]); };
        if (std::ranges::none_of(std::span(face.Corners).first(face.Count), repeats)) {
            face.Corners[face.Count++] = corner;
        }
    }
    if (face.Count >= 3 && glm::length(AreaVector(face)) > 0) Faces.push_back(face);
}

void Surface::AddPolygon(std::vector<uint32_t> corners) {
    MergeCoincident(Points, corners);
    if (corners.size() < 3) return;
    const Vec3 normal = PolygonAreaVector(Points, corners);
    // Cuts off one corner each round, so 5 corners give 3 triangles. `normal` stays that of the
    // whole outline, against which corners are judged convex or not.
    for (size_t count = corners.size(); count >= 3; --count) {
        size_t ear = 0;
        while (ear < count && !IsEar(Points, corners, ear, normal)) ++ear;
        if (ear == count) return;  // What is left has no area.
        AddFace({corners[(ear + count - 1) % count], corners[ear], corners[(ear + 1) % count]});
        corners.erase(corners.begin() + ear);
    }
}

void Surface::JoinLoops(uint32_t loopSize) {
    // Stops before the last loop, which has no next one: 4 loops of 8 points give 3 rings of 8
    // quads.
    for (uint32_t loop = 0; loop + loopSize < Points.size(); loop += loopSize) {
        for (uint32_t i = 0; i < loopSize; ++i) {
            const uint32_t here = loop + i;
            const uint32_t next = loop + (i + 1) % loopSize;
            AddFace({here, next, next + loopSize, here + loopSize});
        }
    }
}

void Surface::CapLoops(uint32_t loopSize) {
    std::vector<uint32_t> corners(loopSize);
    // Counts down for the first loop, as it has to look away from the last: with 4 points, 3, 2,
    // 1, 0.
    std::iota(corners.rbegin(), corners.rend(), 0u);
    AddPolygon(corners);
    std::iota(corners.begin(), corners.end(), static_cast<uint32_t>(Points.size()) - loopSize);
    AddPolygon(corners);
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& point : Points) point = Vec3(matrix * Vec4(point, 1));
    if (glm::determinant(glm::mat3(matrix)) < 0) TurnInsideOut();
}

// A quad 0, 1, 2, 3 becomes 0, 3, 2, 1.
void Surface::TurnInsideOut() {
    // Keeping the first corner keeps a quad's diagonal, so mirrored halves fold alike.
    for (Face& face : Faces) std::swap(face.Corners[1], face.Corners[face.Count - 1]);
}

Vec3 Surface::AreaVector(const Face& face) const {
    return PolygonAreaVector(Points, std::span(face.Corners).first(face.Count));
}

}  // namespace Engine

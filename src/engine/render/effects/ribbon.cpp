/*
 * Turns a line of points into a strip of quads, one for each pair of neighbours. JointAt finds the
 * edge that two quads share at a point, and AddRibbon carries each quad's end over as the next
 * one's start, so they meet exactly.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/render/draw_list.h"

namespace Engine {
namespace {

/// A thinner line would break up and shimmer, so it is drawn this wide, and fainter.
constexpr float MinPixels = 1.5f;
/// Keeps the mitre of a hairpin bend to twice the width.
constexpr float SharpestMitre = 0.5f;

struct Joint {
    Vec3 Side;  ///< From the middle to the left edge.
    Color Tint;
};

Joint JointAt(std::span<const RibbonPoint> points, size_t index, LineAlignment alignment, const DrawList& list) {
    const RibbonPoint& point = points[index];
    const Vec3 toViewer = list.ViewerPosition() - point.Position;
    const Vec3 normal = alignment == LineAlignment::Flat ? Vectors::Up : toViewer;
    const auto leftOf = [&](size_t segment) {
        return Normalized(glm::cross(points[segment + 1].Position - points[segment].Position, Normalized(normal)));
    };
    // An end point has one segment, which then counts as both, and the mitre comes out as its
    // plain side.
    const Vec3 before = leftOf(index > 0 ? index - 1 : 0);
    const Vec3 after = leftOf(std::min(index, points.size() - 2));
    // At a right angle the dot product is 0 and the mitre is 1.41 long, which keeps both segments
    // at full width.
    const Vec3 mitre = (before + after) / std::max(1 + glm::dot(before, after), SharpestMitre);

    const float width = std::max(point.Width, MinPixels * Length(toViewer) / list.PixelsPerMetre());
    // A line widened from 1 pixel to 1.5 keeps two thirds of its alpha.
    return {mitre * (width / 2), point.Tint.WithAlpha(width > 0 ? point.Tint.a * point.Width / width : 0)};
}

}  // namespace

void AddRibbon(MeshData& mesh, std::span<const RibbonPoint> points, LineAlignment alignment, const DrawList& list) {
    // JointAt needs a segment, and its `points.size() - 2` would wrap round for a single point.
    if (points.size() < 2) return;
    Joint start = JointAt(points, 0, alignment, list);
    for (size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint& from = points[i - 1];
        const RibbonPoint& to = points[i];
        const Joint end = JointAt(points, i, alignment, list);
        const Vec3 step = to.Position - from.Position;
        // A mitred corner lies ahead of or behind its point, so its U shifts too: at 0.5 per
        // metre, 0.1 m ahead adds 0.05.
        const Vec3 uPerMetre = step * ((to.U - from.U) / glm::dot(step, step));
        const auto corner = [&](const RibbonPoint& point, const Joint& joint, float side) {
            const Vec3 offset = joint.Side * side;
            return Vertex{.Position = point.Position + offset,
                          .Uv = {point.U + glm::dot(offset, uPerMetre), (side + 1) / 2},
                          .Tint = joint.Tint};
        };
        mesh.AddQuad(corner(from, start, -1), corner(from, start, 1), corner(to, end, 1), corner(to, end, -1));
        start = end;
    }
}

}  // namespace Engine

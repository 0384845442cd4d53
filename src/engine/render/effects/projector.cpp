/*
 * Projects a picture downwards by cutting the triangles of static meshes to a box and drawing the
 * pieces as a decal. Submit gathers the receivers on the first draw after enabling, then has
 * CutFrom bring their triangles into the box's space, where AddCut clips them. The result is kept
 * and drawn again until the box's matrix changes, so a projector at rest does no cutting.
 */
#include "engine/render/effects/projector.h"

#include <array>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {
namespace {

constexpr float MinSize = 1e-3f;
/// The picture would smear down a wall, so it fades as the upward part of the normal falls between these.
constexpr float WallSlope = 0.05f;
constexpr float GroundSlope = 0.5f;

/// A triangle gains at most one corner from each of the box's six sides.
struct Polygon {
    std::array<Vec3, 9> Corners;
    int Count = 0;
};

// Walks the polygon's edges, keeping corners within the side and adding one where an edge crosses
// it. An edge from 0.5 to 2 on the axis, with sign 1, has distances -0.5 and 1, so it is cut a
// third of the way along, at 1.
Polygon CutAtSide(const Polygon& polygon, int axis, float sign) {
    Polygon kept;
    const auto keep = [&](Vec3 corner) {
        if (kept.Count < std::ssize(kept.Corners)) kept.Corners[kept.Count++] = corner;
    };
    for (int i = 0; i < polygon.Count; ++i) {
        const Vec3 from = polygon.Corners[i];
        const Vec3 to = polygon.Corners[(i + 1) % polygon.Count];
        const float fromBeyond = from[axis] * sign - 1;
        const float toBeyond = to[axis] * sign - 1;
        if (fromBeyond <= 0) keep(from);
        if ((fromBeyond <= 0) != (toBeyond <= 0)) keep(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
    }
    return kept;
}

bool TouchesBox(Vec3 low, Vec3 high) {
    return glm::all(glm::lessThanEqual(low, Vec3(1))) && glm::all(glm::greaterThanEqual(high, Vec3(-1)));
}

bool TouchesBox(const Bounds& bounds, const Mat4& toBox) {
    const Bounds inBox = bounds.Transformed(toBox);
    return TouchesBox(inBox.Min, inBox.Max);
}

/// Adds the part of a triangle, given in the box's space, that lies within the box.
void AddCut(MeshData& decal, Vec3 a, Vec3 b, Vec3 c, const Mat4& boxToWorld) {
    if (!TouchesBox(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) return;
    const glm::mat3 toWorld(boxToWorld);
    // The slope is measured in world space, because the box's uneven scale would tilt the normal.
    const Vec3 area = glm::cross(toWorld * (b - a), toWorld * (c - a));
    // Multiplying by the length also drops triangles without area, which keeps the division below
    // from being by zero.
    if (area.y <= WallSlope * Length(area)) return;
    const Color tint = Colors::White.WithAlpha(InverseLerp(WallSlope, GroundSlope, area.y / Length(area)));

    Polygon polygon{{a, b, c}, 3};
    for (int axis = 0; axis < 3; ++axis) polygon = CutAtSide(CutAtSide(polygon, axis, -1), axis, 1);
    const std::size_t first = decal.Vertices.size();
    for (int i = 0; i < polygon.Count; ++i) {
        const Vec3 corner = polygon.Corners[i];
        // The box's height plays no part in the texture coordinate, so the picture falls straight
        // down.
        decal.Vertices.push_back(
            {.Position = boxToWorld * Vec4(corner, 1), .Uv = (Vec2(corner.x, corner.z) + 1.0f) / 2.0f, .Tint = tint});
    }
    decal.CloseFace(first);
}

}  // namespace

REGISTER_TYPE(Projector);

void Projector::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("OrthographicSize", OrthographicSize).NotNegative();
    fields.Optional("Reach", Reach).Positive();
}

void Projector::OnEnable() {
    Renderer::OnEnable();
    // Makes the next Submit gather the receivers again as well as cut anew.
    _cutFor.reset();
}

void Projector::Submit(DrawList& list) {
    // A size near zero would leave WorldToBox with a matrix that has no usable inverse.
    if (OrthographicSize < MinSize) return;
    if (!_cutFor) {
        const auto receivers = Graphics::StaticRenderers();
        _receivers.assign(receivers.begin(), receivers.end());
    }
    // An empty `_cutFor` differs from any matrix, so the first draw after enabling always cuts.
    if (const Mat4 worldToBox = WorldToBox(); _cutFor != worldToBox) {
        _cutFor = worldToBox;
        _decal.Clear();
        for (const MeshRenderer* receiver : _receivers) {
            if (receiver && receiver->GetMesh()) CutFrom(*receiver, worldToBox);
        }
    }
    if (_decal.Indices.empty() || !list.IsVisible(Position(), Length({OrthographicSize, Reach, OrthographicSize})))
        return;
    list.AddGeometry({.Surface = &CurrentMaterial(), .Block = &Block(), .SortPosition = Position()}, _decal);
}

Mat4 Projector::WorldToBox() const {
    // The right axis stays level when the object pitches, so the heading holds even for one that
    // looks straight down.
    const Quat heading = LookRotation(glm::cross(Object().Right(), Vectors::Up));
    return glm::inverse(Compose(Position(), heading, {OrthographicSize, Reach, OrthographicSize}));
}

void Projector::CutFrom(const MeshRenderer& receiver, const Mat4& worldToBox) {
    const Mesh& mesh = *receiver.GetMesh();
    const Mat4 toBox = worldToBox * receiver.Object().LocalToWorld();
    if (!TouchesBox(mesh.LocalBounds(), toBox)) return;

    const Mat4 boxToWorld = glm::inverse(worldToBox);
    const MeshData& data = mesh.Data();
    const auto corner = [&](std::uint32_t at) {
        return Vec3(toBox * Vec4(data.Vertices[data.Indices[at]].Position, 1));
    };
    for (const Mesh::Patch& patch : mesh.Patches()) {
        // Passing over whole patches spares transforming their corners one by one.
        if (!TouchesBox(patch.Box, toBox)) continue;
        for (std::uint32_t at = patch.FirstIndex; at < patch.FirstIndex + patch.IndexCount; at += 3) {
            AddCut(_decal, corner(at), corner(at + 1), corner(at + 2), boxToWorld);
        }
    }
}

}  // namespace Engine

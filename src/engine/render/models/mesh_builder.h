#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/models/paint.h"
#include "engine/render/models/surface.h"

namespace Engine {

/// Adds flat-shaded geometry to a mesh's data. Corners run clockwise as seen from the front; a mirroring transform
/// keeps the front outside.
///
///     mesh.SetSource([](MeshData& data) {
///         MeshBuilder builder(data);
///         builder.Add(Primitives::Rock({1, 0.6f, 1}, 7), {.Base = stone}, Compose(position, heading, Vectors::One));
///     });
class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& data) : _data(data) {}

    /// A texture covers each side of the surface's box once.
    void Add(const Surface& surface, const Paint& paint, const Mat4& transform = Mat4(1));
    /// Merges a finished mesh, such as a prop, multiplying its colours by `tint`.
    void Add(const MeshData& mesh, const Mat4& transform, Color tint = Colors::White);
    /// Triangles without area are left out. `Top` and `Smooth` do not apply.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Paint& paint);
    /// Two triangles that meet along a-c, each with its own normal.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Paint& paint);

    /// Darkens all that is there by up to `amount` towards its lowest point, as the sky is hidden there.
    void DarkenTowardsGround(float amount);

private:
    MeshData& _data;
};

}  // namespace Engine

/*
 * Gathers its own and the mesh's triangles into one tree, built when the shape is next needed. The
 * shape borrows the tree, so whatever drops the tree also marks the shape for a rebuild, which
 * replaces the pointer.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/fields.h"
#include "engine/render/mesh.h"

namespace Engine {

REGISTER_TYPE(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("Mesh", _mesh);
    fields.Optional("Triangles", _corners);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    _tree.reset();
    MarkReshaped();
}

void MeshCollider::SetTriangles(std::vector<Vec3> corners) {
    _corners = std::move(corners);
    _tree.reset();
    MarkReshaped();
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& corners) const {
    for (const Vec3& corner : LocalCorners()) corners.push_back(Object().TransformPoint(Center() + corner));
}

void MeshCollider::Build(Shape& shape, Vec3 scale) const {
    // The scale is baked into the tree's corners, so a new one needs a new tree; a move or a turn
    // does not.
    if (!_tree || _tree->Scale() != scale) {
        const std::vector<Vec3> corners = LocalCorners();
        _tree = corners.empty() ? nullptr : std::make_unique<TriangleTree>(corners, scale);
    }
    shape.Type = Shape::Kind::Mesh;
    shape.Triangles = _tree.get();
}

std::vector<Vec3> MeshCollider::LocalCorners() const {
    std::vector<Vec3> corners = _corners;
    // Cuts off an unfinished last triangle, 7 corners to 6; otherwise the mesh's corners would
    // shift into it.
    corners.resize(corners.size() / 3 * 3);
    if (_mesh) {
        const MeshData& data = _mesh->Data();
        for (const std::uint32_t index : data.Indices) corners.push_back(data.Vertices[index].Position);
    }
    return corners;
}

}  // namespace Engine

#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class Mesh;

/// A surface of triangles, hit from both sides. Moving and turning it is cheap; a new scale rebuilds it.
class MeshCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void AppendTriangles(std::vector<Vec3>& corners) const override;

    /// Takes the mesh's triangles as they are when the collider is next used.
    void SetMesh(Ref<Mesh> mesh);
    /// Three corners for each triangle, in the object's own space. They count in addition to the mesh's.
    void SetTriangles(std::vector<Vec3> corners);

private:
    void Build(Shape& shape, Vec3 scale) const override;
    std::vector<Vec3> LocalCorners() const;

    Ref<Mesh> _mesh;
    std::vector<Vec3> _corners;
    mutable std::unique_ptr<TriangleTree> _tree;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace Engine {

/// Works out on the processor which triangle of a mesh is nearest at each pixel. The mesh must outlive it.
class Rasteriser {
public:
    static constexpr int Nothing = -1;

    struct Sample {
        float Depth = Infinity;  ///< -1 to 1 between the near and the far plane.
        int Triangle = Nothing;
    };

    /// Both sides of a triangle count. One that reaches behind the eye is left out whole.
    Rasteriser(const MeshData& mesh, const Mat4& worldToClip, glm::ivec2 size);

    /// Pixels count from the bottom left, and are clamped to the picture.
    const Sample& At(glm::ivec2 pixel) const;
    /// The surface at a pixel that has a triangle.
    Vertex SurfaceAt(glm::ivec2 pixel) const;
    /// A point's pixel coordinates, its depth, and the inverse of its distance ahead.
    Vec4 Project(Vec3 point) const;

private:
    void Fill(int triangle);
    /// How much each corner counts at a pixel's middle. One is negative outside the triangle.
    Vec3 Weights(int triangle, glm::ivec2 pixel) const;
    const Vec4& Corner(int triangle, int corner) const { return _projected[_mesh.Indices[triangle * 3 + corner]]; }

    const MeshData& _mesh;
    Mat4 _worldToClip;
    glm::ivec2 _size;
    std::vector<Vec4> _projected;
    std::vector<Sample> _samples;
};

}  // namespace Engine

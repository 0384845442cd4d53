#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/maths.h"

namespace Engine {

/// Triangles sorted into a tree for casts and overlaps.
class TriangleTree {
public:
    /// Takes three corners for each triangle, and at least one triangle.
    TriangleTree(std::span<const Vec3> corners, Vec3 scale);
    ~TriangleTree();

    Vec3 Scale() const { return _scale; }

    struct Data;
    Data& Get() const { return *_data; }

private:
    std::unique_ptr<Data> _data;
    Vec3 _scale;
};

/// A ray, or with a radius a moving sphere.
struct Sweep {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};  ///< Of unit length.
    float Length = 0;         ///< May be infinite.
    float Radius = 0;
};

struct SweepHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance;
};

/// A collider's volume as it stands in the world, scale applied. A mesh is a surface and has no inside.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind Type = Kind::Sphere;
    Vec3 Center{0};
    glm::mat3 Axes{1};
    Vec3 HalfSize{0};  ///< Of a box. For a capsule, `y` is half the distance between the centres of its caps.
    float Radius = 0;
    const TriangleTree* Triangles = nullptr;  ///< Nothing for an empty mesh.

    Bounds WorldBounds() const;
    /// Two meshes never overlap.
    bool Overlaps(const Shape& other) const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    /// A ray that starts inside misses; a sphere that starts in touch hits at distance 0.
    std::optional<SweepHit> Cast(const Sweep& sweep, const Bounds& bounds) const;
};

}  // namespace Engine

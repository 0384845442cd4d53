#pragma once

#include <span>

#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_graph.h"

namespace Engine {

class Collider;
class NavMesh;

/// The walkable ground among some triangles: what faces up, is not steep and has headroom, less a rim along the walls.
/// It is baked once, in some 10 ms for a level, and again only after a cut was added or moved.
class GroundGraph : public NavGraph {
public:
    GroundGraph();
    ~GroundGraph() override;

    void Describe(Fields& fields) override;
    Vec3 NearestPoint(Vec3 point) override;
    std::uint32_t Layout() const override { return BakeCount() << 16 | ClosedCuts(); }

    /// Three corners in the world for each triangle, clockwise as seen from above.
    void AddTriangles(std::span<const Vec3> corners);

    // For followers.
    /// Null while there is no ground.
    NavMesh* Mesh();
    /// Spots on the mesh are good for as long as this stays the same.
    std::uint32_t BakeCount() const { return _bakeCount; }
    CutSet ClosedCuts() const { return _closed; }

private:
    void Start() override { Load(); }
    void Load() override;
    void Search(Path& path) override;
    void FollowCuts();
    void Bake();

    std::vector<Ref<Collider>> _surfaces;  ///< Boxes and meshes, switched on or not.
    std::vector<Vec3> _corners;
    NavBakeSettings _settings;

    std::unique_ptr<NavMesh> _mesh;
    std::vector<CutVolume> _cutVolumes;  ///< In the order of their bits.
    std::uint32_t _cutChanges = 0;       ///< The world's count when the cuts were last looked at.
    std::uint32_t _bakeCount = 0;
    CutSet _closed = 0;
    bool _stale = true;
};

}  // namespace Engine

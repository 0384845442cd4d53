#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/navigation/nav_bake.h"
#include "engine/navigation/nav_spot.h"

class dtNavMeshQuery;

namespace Engine {

/// Searches on baked ground. Each takes the set of cuts that count as closed.
class NavMesh {
public:
    /// The bake must hold a mesh.
    explicit NavMesh(NavBake bake);
    ~NavMesh();

    /// No spot only when all the ground is closed.
    NavSpot Nearest(Vec3 point, CutSet closed) const;
    /// Walks straight towards a point close by, sliding along walls.
    NavSpot Slide(NavSpot from, Vec3 towards, CutSet closed) const;
    CutSet CutsAt(NavSpot spot) const;
    /// Fills `points` with a smooth way that keeps off the walls. If there is none it leads as near as it can, and the
    /// result is false.
    bool FindWay(NavSpot from, NavSpot to, CutSet closed, std::vector<Vec3>& points);

    const ClearanceMap& Clearance() const { return _bake.Clearance; }
    dtNavMesh& Polygons() const { return *_bake.Mesh; }

private:
    bool FindCorners(NavSpot from, NavSpot to, CutSet closed);
    bool LayOnGround(NavSpot from, CutSet closed);

    NavBake _bake;
    std::unique_ptr<dtNavMeshQuery> _query;
    std::vector<std::uint32_t> _corridor;  ///< Kept, like the other lists, so that a search allocates nothing.
    std::vector<Vec3> _corners;
    std::vector<Vec3> _draft;
    std::vector<Vec3> _way;
};

}  // namespace Engine

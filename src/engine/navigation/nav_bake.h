#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/maths.h"
#include "engine/navigation/clearance_map.h"

class dtNavMesh;

namespace Engine {

/// One bit for each of a graph's cuts, which is also the flag of the polygons under it.
using CutSet = std::uint16_t;
/// The one flag that is left marks every polygon, since Detour ignores those without any.
constexpr size_t MaxCuts = 15;

/// An upright box.
struct CutVolume {
    Vec3 Center{0};
    Vec3 Right{1, 0, 0};  ///< Level and of unit length.
    Vec3 HalfSize{0};

    Vec3 Forward() const { return {-Right.z, 0, Right.x}; }
    bool operator==(const CutVolume&) const = default;
};

struct NavBakeSettings {
    float CellSize = 0.04f;
    float WallMargin = 0.08f;  ///< The rim of the ground that is no part of the graph.
    float MaxStep = 0.06f;
    float MaxSlope = 40;  ///< Degrees.
    float Headroom = 0.3f;
};

struct NavBake {
    std::shared_ptr<dtNavMesh> Mesh;  ///< Nothing if no ground can be walked on, or there is too much of it.
    ClearanceMap Clearance;
};

/// Finds the walkable ground among triangles, three corners each. The ground under each cut gets polygons of its own,
/// so that closing it later is only a matter of flags.
NavBake BakeNavMesh(std::span<const Vec3> corners, std::span<const CutVolume> cuts, const NavBakeSettings& settings);

}  // namespace Engine

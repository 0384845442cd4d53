#include "engine/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>

#include "engine/navigation/way_smoothing.h"

namespace Engine {
namespace {

constexpr int MaxSearchNodes = 8192;
constexpr int MaxCorridor = 1024;
constexpr int MaxPolygonsPerStep = 16;
constexpr std::array SearchRadii{0.25f, 2.0f, 16.0f, 1000.0f};
/// A smoothed way that ends further than this from its goal got caught behind something.
constexpr float MaxEndError = 0.02f;

dtQueryFilter Without(CutSet closed) {
    dtQueryFilter filter;
    filter.setExcludeFlags(closed);
    return filter;
}

}  // namespace

NavMesh::NavMesh(NavBake bake)
    : _bake(std::move(bake)), _query(std::make_unique<dtNavMeshQuery>()), _corridor(MaxCorridor) {
    _query->init(_bake.Mesh.get(), MaxSearchNodes);
}

NavMesh::~NavMesh() = default;

NavSpot NavMesh::Nearest(Vec3 point, CutSet closed) const {
    const dtQueryFilter filter = Without(closed);
    NavSpot spot;
    for (const float radius : SearchRadii) {
        const Vec3 reach(radius);
        _query->findNearestPoly(&point.x, &reach.x, &filter, &spot.Polygon, &spot.Position.x);
        // What is found in a corner of the searched box may be further off than something just outside it.
        if (spot && glm::distance(spot.Position, point) <= radius) break;
    }
    return spot;
}

NavSpot NavMesh::Slide(NavSpot from, Vec3 towards, CutSet closed) const {
    const dtQueryFilter filter = Without(closed);
    std::array<dtPolyRef, MaxPolygonsPerStep> visited{};
    int count = 0;
    Vec3 reached = from.Position;
    _query->moveAlongSurface(from.Polygon, &from.Position.x, &towards.x, &filter, &reached.x, visited.data(), &count,
                             MaxPolygonsPerStep);
    if (count == 0) return from;
    NavSpot spot{reached, visited[count - 1]};
    _query->closestPointOnPoly(spot.Polygon, &reached.x, &spot.Position.x, nullptr);
    return spot;
}

CutSet NavMesh::CutsAt(NavSpot spot) const {
    constexpr CutSet AllCuts = (1U << MaxCuts) - 1;
    CutSet flags = 0;
    _bake.Mesh->getPolyFlags(spot.Polygon, &flags);
    return flags & AllCuts;
}

bool NavMesh::FindWay(NavSpot from, NavSpot to, CutSet closed, std::vector<Vec3>& points) {
    const bool complete = FindCorners(from, to, closed);
    // Twice, because the first round stretches the few pieces that go round a hairpin.
    Subdivide(_corners, _draft);
    Relax(_draft, _bake.Clearance);
    Subdivide(_draft, _way);
    Relax(_way, _bake.Clearance);
    if (!LayOnGround(from, closed)) {
        // Smoothing knows walls but not cuts, and has led into one that narrows a lane.
        Subdivide(_corners, _way);
        LayOnGround(from, closed);
    }
    points = _way;
    return complete;
}

bool NavMesh::FindCorners(NavSpot from, NavSpot to, CutSet closed) {
    const dtQueryFilter filter = Without(closed);
    int polygons = 0;
    _query->findPath(from.Polygon, to.Polygon, &from.Position.x, &to.Position.x, &filter, _corridor.data(), &polygons,
                     MaxCorridor);
    int corners = 0;
    _corners.resize(polygons + 2);
    _query->findStraightPath(&from.Position.x, &to.Position.x, _corridor.data(), polygons, &_corners.front().x, nullptr,
                             nullptr, &corners, static_cast<int>(_corners.size()));
    _corners.resize(corners);
    if (_corners.empty()) _corners.push_back(from.Position);
    return polygons > 0 && _corridor[polygons - 1] == to.Polygon;
}

bool NavMesh::LayOnGround(NavSpot from, CutSet closed) {
    const Vec3 goal = _way.back();
    for (Vec3& point : _way) {
        from = Slide(from, point, closed);
        point = from.Position;
    }
    return Length(Flat(_way.back() - goal)) <= MaxEndError;
}

}  // namespace Engine

/*
 * Keeps a navigation mesh of the ground up to date and searches it. Both queries get the mesh
 * through Mesh, which first calls Load: that looks at the cuts again if the world's count of
 * changes has moved, and bakes if triangles or cut volumes are new. Switching a cut changes just
 * the closed bits, which go along with each query.
 */
#include "engine/navigation/ground_graph.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_cut.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(GroundGraph);

GroundGraph::GroundGraph() = default;
GroundGraph::~GroundGraph() = default;

void GroundGraph::Describe(Fields& fields) {
    NavGraph::Describe(fields);
    fields.Optional("Surfaces", _surfaces);
    fields.Optional("Triangles", _corners);
    fields.Optional("CellSize", _settings.CellSize).Range(0.01f, 1);
    fields.Optional("WallMargin", _settings.WallMargin).Range(0, 1);
    fields.Optional("MaxStep", _settings.MaxStep).Range(0, 1);
    fields.Optional("MaxSlope", _settings.MaxSlope).Range(1, 89);
    fields.Optional("Headroom", _settings.Headroom).Range(0.02f, 1);
}

void GroundGraph::AddTriangles(std::span<const Vec3> corners) {
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    _stale = true;
}

// The pointer is good until the next bake, which replaces the mesh.
NavMesh* GroundGraph::Mesh() {
    Load();
    return _mesh.get();
}

Vec3 GroundGraph::NearestPoint(Vec3 point) {
    const NavMesh* mesh = Mesh();
    const NavSpot spot = mesh ? mesh->Nearest(point, _closed) : NavSpot{};
    return spot ? spot.Position : point;
}

void GroundGraph::Load() {
    const std::uint32_t changes = World::Get<NavigationWorld>().CutChanges;
    // Comes before the test for a bake, because it may find that one is needed.
    if (std::exchange(_cutChanges, changes) != changes) FollowCuts();
    if (_stale) Bake();
}

void GroundGraph::FollowCuts() {
    const std::vector<NavCut*>& cuts = World::Get<NavigationWorld>().Cuts;
    std::vector<CutVolume> volumes;
    _closed = 0;
    // A cut's place in the list is its bit: the third one, if enabled, adds 4. Those beyond
    // MaxCuts are passed over.
    for (size_t i = 0; i < std::min(cuts.size(), MaxCuts); ++i) {
        volumes.push_back(cuts[i]->Volume());
        if (cuts[i]->IsActiveAndEnabled()) _closed |= 1U << i;
    }
    // Removing a cut moves the later ones down to lower bits, so the polygons' flags have to be
    // baked anew.
    _stale = _stale || volumes != _cutVolumes;
    _cutVolumes = std::move(volumes);
}

void GroundGraph::Bake() {
    // Works on a copy, or the surfaces' triangles would pile up with each bake.
    std::vector<Vec3> corners = _corners;
    // Drops an unfinished last triangle, so that 10 corners become 9. Otherwise the surfaces'
    // corners that follow would be grouped wrongly.
    corners.resize(corners.size() / 3 * 3);
    for (const Collider* surface : _surfaces) {
        if (surface) surface->AppendTriangles(corners);
    }
    NavBake bake = BakeNavMesh(corners, _cutVolumes, _settings);
    _mesh = bake.Mesh ? std::make_unique<NavMesh>(std::move(bake)) : nullptr;
    // Cleared even if no mesh came of it, or each query would bake the same triangles again.
    _stale = false;
    ++_bakeCount;
    if (!_mesh && !corners.empty()) Log::Error("{}: no walkable ground could be made of its triangles", DebugName());
}

void GroundGraph::Search(Path& path) {
    NavMesh* mesh = Mesh();
    const NavSpot to = mesh ? mesh->Nearest(path.Request.To, _closed) : NavSpot{};
    // A valid spot also proves that there is a mesh, on which the rest relies.
    if (!to) return path.Fail(fmt::format("The graph \"{}\" has no open ground", Name()));

    // Whoever is caught inside a closed cut may leave it by either side.
    const NavSpot under = mesh->Nearest(path.Request.From, 0);
    const NavSpot open = mesh->Nearest(path.Request.From, _closed);
    // The first spot ignores the cuts and the second does not, so a gap between them means that a
    // closed cut lies over the start. With cells of 0.04 the gap must exceed 0.01.
    const bool caught = Distance(Flat(under.Position), Flat(open.Position)) > _settings.CellSize / 4;
    // If bits 101 are closed and the start lies under 100, then 001 stays closed for this search.
    const CutSet closed = caught ? _closed & ~mesh->CutsAt(under) : _closed;

    const bool complete = mesh->FindWay(caught ? under : open, to, closed, path.Points);
    path.State = complete ? PathState::Complete : PathState::Partial;
}

}  // namespace Engine

/*
 * Turns triangles into a Detour mesh and a map of clearances by way of Recast. BakeNavMesh runs
 * the stages of a Baker in a fixed order, as they work on the same compact heightfield: clearance
 * is measured before the walls are trimmed, so that it counts from the walls themselves, and cuts
 * are marked after that but before polygons are made. If a stage fails, the result has no mesh.
 * The Baker owns what lies between the stages, and the finished mesh does not depend on it.
 */
#include "engine/navigation/nav_bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <numeric>

namespace Engine {
namespace {

/// The graph lies up to two of these above the ground, so it is much finer than the cells are wide.
constexpr float CellHeight = 0.005f;
// With cells of 0.04 m this allows 4000 by 4000 of them, a square of 160 m.
constexpr float MaxCells = 16e6f;
constexpr int MinRegionCells = 8;
constexpr int MergeRegionCells = 400;
constexpr float MaxEdgeLength = 1.0f;
constexpr float MaxEdgeErrorCells = 1.1f;
constexpr float DetailSpacingCells = 6;
constexpr float MaxDetailError = 0.01f;
// Cuts take the areas 1 to 15, which lie between Recast's null area, 0, and its walkable area, 63.
constexpr unsigned char FirstCutArea = 1;
// Bit 15, just above the cuts' bits 0 to 14.
constexpr unsigned short GroundFlag = 1U << MaxCuts;

// Recast's objects come from its own allocator, so each carries the matching free function as its
// deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's pipeline, a stage to an operation.
class Baker {
public:
    explicit Baker(const NavBakeSettings& settings) : _settings(settings) {}

    bool Rasterise(std::span<const Vec3> corners) {
        Bounds box;
        for (const Vec3& corner : corners) box.Include(corner);
        // Two spare cells on each side keep the outer edge of the ground inside the grid.
        const Vec3 border(2 * _settings.CellSize, _settings.Headroom, 2 * _settings.CellSize);
        _min = box.Min - border;
        _max = box.Max + border;
        const Vec3 cells = glm::ceil((_max - _min) / _settings.CellSize);
        // Tested as floats, before a huge count could overflow the conversion to int. The negation
        // refuses NaN too.
        if (!(cells.x * cells.z <= MaxCells)) return false;

        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&_context, *solid, static_cast<int>(cells.x), static_cast<int>(cells.z), &_min.x,
                                 &_max.x, _settings.CellSize, CellHeight)) {
            return false;
        }
        const int count = static_cast<int>(corners.size() / 3);
        std::vector<int> indices(corners.size());
        // No corners are shared between triangles, so the indices just count up.
        std::iota(indices.begin(), indices.end(), 0);
        std::vector<unsigned char> areas(count, RC_NULL_AREA);
        const float* points = &corners.front().x;
        // Triangles that are too steep or face down keep the null area, but are rasterised all the
        // same, so they still act as walls and ceilings.
        rcMarkWalkableTriangles(&_context, _settings.MaxSlope, points, count * 3, indices.data(), count, areas.data());

        // In levels of 0.005 m, the default headroom of 0.3 is 60 and the default step of 0.06 is
        // 12.
        const int headroom = Levels(_settings.Headroom);
        const int step = Levels(_settings.MaxStep);
        if (!rcRasterizeTriangles(&_context, points, areas.data(), count, *solid, step)) return false;
        // Low obstacles become walkable first, so that the headroom filter then applies to their
        // tops as well.
        rcFilterLowHangingWalkableObstacles(&_context, step, *solid);
        rcFilterWalkableLowHeightSpans(&_context, headroom, *solid);
        return rcBuildCompactHeightfield(&_context, headroom, step, *solid, *_ground) &&
               rcBuildDistanceField(&_context, *_ground);
    }

    /// Where there are several floors, the lowest counts.
    ClearanceMap MeasureClearance() const {
        // Cells without any span stay at 0, as if they were wall.
        std::vector<float> distances(static_cast<size_t>(_ground->width) * _ground->height);
        for (size_t i = 0; i < distances.size(); ++i) {
            const rcCompactCell& cell = _ground->cells[i];
            // Recast counts two for each cell.
            if (cell.count > 0) distances[i] = static_cast<float>(_ground->dist[cell.index]) * _settings.CellSize / 2;
        }
        return {_min, _settings.CellSize, _ground->width, std::move(distances)};
    }

    bool TrimWalls() { return rcErodeWalkableArea(&_context, Cells(_settings.WallMargin), *_ground); }

    void Mark(const CutVolume& cut, size_t index) {
        // Widened by the wall margin, so that a way around a closed cut keeps the same distance
        // from it as from a wall.
        const Vec3 right = cut.Right * (cut.HalfSize.x + _settings.WallMargin);
        const Vec3 forward = cut.Forward() * (cut.HalfSize.z + _settings.WallMargin);
        const std::array outline{cut.Center - right - forward, cut.Center - right + forward,
                                 cut.Center + right + forward, cut.Center + right - forward};
        // A cut that stands on the ground must take it in, though the ground's height has been rounded.
        const float reach = cut.HalfSize.y + _settings.MaxStep;
        // Recast passes over spans that are not walkable, so a cut cannot bring back the trimmed
        // rim. A span has one area, so where cuts overlap the later one takes it.
        rcMarkConvexPolyArea(&_context, &outline.front().x, static_cast<int>(outline.size()), cut.Center.y - reach,
                             cut.Center.y + reach, static_cast<unsigned char>(FirstCutArea + index), *_ground);
    }

    bool Polygonise() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // The distance field is built a second time because trimming and marking have changed the
        // areas it is measured from, and the regions grow along it.
        return rcBuildDistanceField(&_context, *_ground) &&
               rcBuildRegions(&_context, *_ground, 0, MinRegionCells, MergeRegionCells) &&
               rcBuildContours(&_context, *_ground, MaxEdgeErrorCells, Cells(MaxEdgeLength), *contours) &&
               contours->nconts > 0 && rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_ground, DetailSpacingCells * _settings.CellSize,
                                     MaxDetailError, *_detail);
    }

    std::shared_ptr<dtNavMesh> Finish() {
        for (int i = 0; i < _polygons->npolys; ++i) {
            const unsigned char area = _polygons->areas[i];
            // Area 3 belongs to the cut with index 2, so its polygons get bit 2 besides the ground
            // flag.
            _polygons->flags[i] = area == RC_WALKABLE_AREA ? GroundFlag : GroundFlag | 1U << (area - FirstCutArea);
        }
        dtNavMeshCreateParams parameters = Parameters();
        unsigned char* data = nullptr;
        int size = 0;
        // Packs everything into a block of its own, which is why the mesh can outlive the Baker.
        if (!dtCreateNavMeshData(&parameters, &data, &size)) return nullptr;
        auto mesh = std::make_shared<dtNavMesh>();
        // On success the mesh takes over the block and frees it in the end; on failure the block
        // is still ours to free.
        if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
        dtFree(data);
        return nullptr;
    }

private:
    // Rounds to the nearest cell: a margin of 0.08 is 2 cells of 0.04, while one below half a cell
    // trims nothing.
    int Cells(float metres) const { return static_cast<int>(std::lround(metres / _settings.CellSize)); }
    static int Levels(float metres) { return static_cast<int>(std::lround(metres / CellHeight)); }

    dtNavMeshCreateParams Parameters() const {
        dtNavMeshCreateParams parameters{
            .verts = _polygons->verts,
            .vertCount = _polygons->nverts,
            .polys = _polygons->polys,
            .polyFlags = _polygons->flags,
            .polyAreas = _polygons->areas,
            .polyCount = _polygons->npolys,
            .nvp = _polygons->nvp,
            .detailMeshes = _detail->meshes,
            .detailVerts = _detail->verts,
            .detailVertsCount = _detail->nverts,
            .detailTris = _detail->tris,
            .detailTriCount = _detail->ntris,
            .walkableHeight = _settings.Headroom,
            .walkableRadius = _settings.WallMargin,
            .walkableClimb = _settings.MaxStep,
            .cs = _settings.CellSize,
            .ch = CellHeight,
            .buildBvTree = true,
        };
        rcVcopy(parameters.bmin, _polygons->bmin);
        rcVcopy(parameters.bmax, _polygons->bmax);
        return parameters;
    }

    NavBakeSettings _settings;
    // False switches off Recast's logging and timers.
    rcContext _context{false};
    Vec3 _min{0};
    Vec3 _max{0};
    Owned<rcCompactHeightfield> _ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavBake BakeNavMesh(std::span<const Vec3> corners, std::span<const CutVolume> cuts, const NavBakeSettings& settings) {
    Baker baker(settings);
    // Rasterise takes the address of the first corner, so an empty list must not reach it.
    if (corners.size() < 3 || !baker.Rasterise(corners)) return {};
    ClearanceMap clearance = baker.MeasureClearance();
    if (!baker.TrimWalls()) return {};
    // The index ends up as the bit in the polygon flags, so the cuts must come in the same order
    // as the bits of the graph's closed set.
    for (size_t i = 0; i < std::min(cuts.size(), MaxCuts); ++i) baker.Mark(cuts[i], i);
    if (!baker.Polygonise()) return {};
    return {baker.Finish(), std::move(clearance)};
}

}  // namespace Engine

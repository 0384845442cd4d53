/*
 * Turns the map into two sets of triangles when the component awakes. The graph gets the floor of
 * the lanes alone, while the collider gets the whole land as flat-topped boxes, with a broad
 * border round it. Both are worked out from the same map, so they agree on where the lanes run.
 */
#include "match/maps/map_floors.h"

#include "engine/assets/fields.h"
#include "engine/navigation/ground_graph.h"
#include "engine/physics/mesh_collider.h"
#include "match/maps/land_shape.h"

namespace Quorvil {
namespace {

constexpr float Outskirts = 30;  ///< Metres of level ground round the map.
constexpr float Bedrock = -0.1f;

// Equal kinds of cell give exactly equal heights, which lets GroundTriangles compare them with ==.
// Buildings, pads and the like count as level ground.
float HeightOf(const LevelMap& map, Cell cell) {
    switch (map.At(cell)) {
        case MapSymbols::Ledge: return LevelMap::GroundHeight + LandShape::LowestLedge;
        case MapSymbols::Cliff: return LevelMap::GroundHeight + LandShape::CliffHeight;
        case MapSymbols::Pool:
        case MapSymbols::Chasm: return LandPoint::PoolLevel;
        default: return map.IsLane(cell) ? 0 : LevelMap::GroundHeight;
    }
}

/// A top and four sides.
void AddStep(std::vector<Vec3>& corners, Vec2 min, Vec2 max, float height) {
    // Runs round from min so that the cross product of successive edges points up. Swapping min
    // and max on one axis would turn the faces over.
    const Vec2 outline[] = {min, {min.x, max.y}, max, {max.x, min.y}};
    for (const int i : {0, 1, 2, 0, 2, 3}) corners.push_back(Raised(outline[i], height));
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % 4];
        // Two triangles a side with no shared corners, so a step adds 6 + 4 * 6 = 30 corners.
        corners.insert(corners.end(), {Raised(from, height), Raised(from, Bedrock), Raised(to, Bedrock),
                                       Raised(from, height), Raised(to, Bedrock), Raised(to, height)});
    }
}

std::vector<Vec3> GroundTriangles(const LevelMap& map) {
    std::vector<Vec3> corners;
    constexpr float HalfCell = LevelMap::CellSize / 2;
    for (int row = 0; row < map.Size().y; ++row) {
        // Merges neighbours of equal height into one step. Heights of 0.1, 0.1 and 0 give one step
        // over columns 0 and 1 and another over column 2, where ++last starts the next run.
        for (int first = 0, last = 0; first < map.Size().x; first = ++last) {
            const float height = HeightOf(map, {first, row});
            while (last + 1 < map.Size().x && HeightOf(map, {last + 1, row}) == height) ++last;
            AddStep(corners, map.Center(Cell(first, row)) - HalfCell, map.Center(Cell(last, row)) + HalfCell, height);
        }
    }
    const Vec2 inner = map.HalfExtent();
    const Vec2 outer = inner + Outskirts;
    // The first two strips take the full width, corners included, and the other two fill only the
    // depth between them, so none overlap. A 9 by 9 map reaches 3.375 from the origin and its
    // border 33.375.
    AddStep(corners, -outer, {outer.x, -inner.y}, LevelMap::GroundHeight);
    AddStep(corners, {-outer.x, inner.y}, outer, LevelMap::GroundHeight);
    AddStep(corners, {-outer.x, -inner.y}, {-inner.x, inner.y}, LevelMap::GroundHeight);
    AddStep(corners, {inner.x, -inner.y}, {outer.x, inner.y}, LevelMap::GroundHeight);
    return corners;
}

}  // namespace

REGISTER_TYPE(MapFloors);

void MapFloors::Describe(Fields& fields) {
    fields.Required("Map", _map);
    fields.Required("Graph", _graph);
    fields.Required("Ground", _ground);
}

void MapFloors::Awake() {
    _graph->AddTriangles(LaneNetwork(_map).FloorTriangles());
    _ground->SetTriangles(GroundTriangles(_map));
}

}  // namespace Quorvil

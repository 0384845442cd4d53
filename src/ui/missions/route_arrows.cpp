/*
 * Turns the routes of a mission into flat arrowheads appended to a mesh. For each pair of spawn
 * and goal it finds the shortest way over the lanes, then puts one arrowhead between each two
 * neighbouring cells of that way. The spawn decides the colour.
 */
#include "ui/missions/route_arrows.h"

#include "engine/render/mesh_data.h"
#include "match/maps/mission.h"

namespace Quorvil {
namespace {

constexpr Color Hostile{1, 0.3f, 0.1f, 1};
constexpr Color Friendly{0.27f, 0.86f, 1, 1};
constexpr float Height = 0.05f;
constexpr float HalfWidth = 0.17f;
constexpr float Sweep = 0.17f;  ///< How far the wings trail behind the tip.
constexpr float ArrowThickness = 0.15f;

/// From the cell after `start` to the one before `goal`, which must be joined.
std::vector<Cell> ShortestWay(const LevelMap& map, Cell start, Cell goal) {
    struct Visit {
        Cell At;
        std::size_t Onwards;
    };
    // A breadth-first search that begins at the goal, so each cell's `Onwards` is the index of the
    // next cell towards it. Indices stay valid when the vector grows.
    std::vector<Visit> visits{{goal, 0}};
    std::size_t index = 0;
    for (; visits[index].At != start; ++index) {
        for (const Cell exit : map.LaneExits(visits[index].At)) {
            const Cell next = visits[index].At + exit;
            if (std::ranges::find(visits, next, &Visit::At) == visits.end()) visits.push_back({next, index});
        }
    }
    // For S, a, b, G in a row the visits are G, b, a, S. From S the links lead to a, b and then
    // index 0, the goal, which ends the walk: the way is {a, b}. Adjacent ends give an empty way.
    std::vector<Cell> way;
    while ((index = visits[index].Onwards) != 0) way.push_back(visits[index].At);
    return way;
}

// `direction` must have unit length, or the arrowhead is stretched.
void AddArrowhead(Vec2 place, Vec2 direction, Color color, MeshData& mesh) {
    const Vec3 ahead = Raised(direction, 0);
    // Puts the tip 0.16 ahead of `place`; the rear corners end up 0.16 behind it, so the shape is
    // centred.
    const Vec3 tip = Raised(place, Height) + ahead * ((Sweep + ArrowThickness) / 2);
    const Vec3 back = -ahead * ArrowThickness;
    for (const float side : {-HalfWidth, HalfWidth}) {
        const Vec3 wing = tip - ahead * Sweep + glm::cross(Vectors::Up, ahead) * side;
        const auto at = [color](Vec3 corner) { return Vertex{.Position = corner, .Tint = color, .Glow = 1}; };
        mesh.AddQuad(at(tip), at(wing), at(wing + back), at(tip + back));
    }
}

}  // namespace

void AddRouteArrows(const Mission& mission, MeshData& mesh) {
    const LevelMap& map = mission.Map;
    for (const char spawn : mission.SpawnSymbols()) {
        const Color color = spawn == MapSymbols::FriendlySpawn ? Friendly : Hostile;
        for (const char goal : mission.GoalsOf(spawn)) {
            // Both symbols must be on the map, as the results of `FindFirst` are used unchecked.
            const std::vector<Cell> way = ShortestWay(map, *map.FindFirst(spawn), *map.FindFirst(goal));
            for (std::size_t i = 1; i < way.size(); ++i) {
                const Vec2 from = map.Center(way[i - 1]);
                const Vec2 to = map.Center(way[i]);
                AddArrowhead((from + to) / 2.0f, glm::normalize(to - from), color, mesh);
            }
        }
    }
}

}  // namespace Quorvil

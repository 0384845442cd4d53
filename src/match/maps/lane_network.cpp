/*
 * Turns the lane cells of a map into short stretches of middle line, each with an optional extra
 * width. The constructor lays them cell by cell, and afterwards they only serve to measure
 * distances and to build floor triangles. Because both read the same stretches, a change to how
 * cells are laid moves the visible and the walked floor together.
 */
#include "match/maps/lane_network.h"

namespace Quorvil {
namespace {

constexpr float YardExtraWidth = 0.2f;
constexpr float PlazaExtraWidth = 0.2f;
constexpr int BendPieces = 4;
constexpr int CapPieces = 3;

}  // namespace

LaneNetwork::LaneNetwork(const LevelMap& map) {
    for (int row = 0; row < map.Size().y; ++row) {
        for (int column = 0; column < map.Size().x; ++column) {
            if (map.IsLane({column, row})) AddCell(map, {column, row});
        }
    }
}

void LaneNetwork::AddCell(const LevelMap& map, Cell cell) {
    const Vec2 centre = map.Center(cell);
    // The midpoint between two cells' centres lies on their shared edge, so the stretches of
    // neighbours meet there.
    const auto towards = [&](Cell step) { return (centre + map.Center(cell + step)) / 2.0f; };
    const std::vector<Cell> exits = map.LaneExits(cell);
    const bool isEnd = map.At(cell) != MapSymbols::Lane && map.At(cell) != MapSymbols::Gate;

    // Only two exits at right angles are rounded; opposite ones make a straight line, and other
    // counts meet at the centre.
    if (!isEnd && exits.size() == 2 && exits[0] != -exits[1]) {
        AddBend(centre, towards(exits[0]), towards(exits[1]));
    } else {
        for (const Cell step : exits) _stretches.push_back({centre, towards(step)});
    }
    // A stretch without length acts as a disc, here of radius 0.31 + 0.2.
    if (isEnd) _stretches.push_back({centre, centre, YardExtraWidth});
    // Four lane cells in a square would leave an island where they meet.
    if (map.IsLane(cell + Cell(1, 0)) && map.IsLane(cell + Cell(0, 1)) && map.IsLane(cell + 1)) {
        _stretches.push_back({towards(Cell(1)), towards(Cell(1)), PlazaExtraWidth});
    }
}

void LaneNetwork::AddBend(Vec2 centre, Vec2 entry, Vec2 exit) {
    // The corner of the cell inside the bend. With the centre at (0, 0), entry (0.5, 0) and exit
    // (0, 0.5) it is (0.5, 0.5), and the arc's middle passes through about (0.15, 0.15).
    const Vec2 pivot = entry + exit - centre;
    Vec2 from = entry;
    for (int piece = 1; piece <= BendPieces; ++piece) {
        const float angle = Pi / 2 * static_cast<float>(piece) / BendPieces;
        const Vec2 to = pivot + (entry - pivot) * std::cos(angle) + (exit - pivot) * std::sin(angle);
        _stretches.push_back({from, to});
        from = to;
    }
}

// Below 0 in the middle of a yard or plaza, and 100 at most, which is also the answer for a map
// without lanes.
float LaneNetwork::DistanceTo(Vec2 place) const {
    constexpr float FarAway = 100;
    float nearest = FarAway;
    for (const auto& [from, to, extraWidth] : _stretches) {
        nearest = std::min(nearest, glm::distance(place, glm::mix(from, to, ShareAlong(from, to, place))) - extraWidth);
    }
    return nearest;
}

// Each stretch becomes a capsule: 4 corners round each end make an outline of 8, which is convex
// and so splits into a fan of 6 triangles.
std::vector<Vec3> LaneNetwork::FloorTriangles() const {
    std::vector<Vec3> corners;
    std::vector<Vec3> outline;
    for (const auto& [from, to, extraWidth] : _stretches) {
        outline.clear();
        float yaw = YawAlong(to - from) - 90;
        for (const Vec2 end : {to, from}) {
            for (int piece = 0; piece <= CapPieces; ++piece) {
                const Quat turn = Euler(0, yaw + 180.0f * static_cast<float>(piece) / CapPieces, 0);
                outline.push_back(Raised(end, 0) + turn * Vectors::Forward * (HalfWidth + extraWidth));
            }
            yaw += 180;
        }
        for (std::size_t i = 2; i < outline.size(); ++i) {
            corners.insert(corners.end(), {outline[0], outline[i - 1], outline[i]});
        }
    }
    return corners;
}

float ShareAlong(Vec2 from, Vec2 to, Vec2 place) {
    const Vec2 way = to - from;
    const float squaredLength = glm::dot(way, way);
    // Yards and plazas have no length, so they take 0 instead of a division by zero.
    return squaredLength > 0 ? Clamp01(glm::dot(place - from, way) / squaredLength) : 0;
}

}  // namespace Quorvil

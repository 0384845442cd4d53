#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/assets/data_node.h"

namespace Quorvil {

/// A column and a row of a map. Rows count from the top of the drawing, which is the far (+Z) side.
using Cell = glm::ivec2;

/// The symbols that a map is drawn with; docs/missions.md has the legend.
namespace MapSymbols {
inline constexpr char Ground = '.';
inline constexpr char Lane = '#';
inline constexpr char Gate = 'G';
inline constexpr char Pad = 'o';
inline constexpr char Miner = 'M';
inline constexpr char Building = 'H';
inline constexpr char Ledge = '^';
inline constexpr char Cliff = '%';
inline constexpr char Pool = '~';
inline constexpr char Chasm = '_';
inline constexpr char Feature = '*';
inline constexpr char Secret = '?';
inline constexpr char Player = '@';
inline constexpr char FriendlySpawn = 'F';
inline constexpr char FriendlyGoal = 'X';
inline constexpr std::string_view Spawns = "123456F";
inline constexpr std::string_view Goals = "ABCX";
inline constexpr std::string_view Roads = "#G";      ///< Lane that is no spawn point or goal.
inline constexpr std::string_view Plots = "oMH?*@";  ///< What stands on level ground.
}  // namespace MapSymbols

/// A rectangle of cells.
struct MapBlock {
    Cell First{0};
    Cell Size{1};
};

/// A drawn map, centred on the origin. Places on it are (x, z) in metres.
class LevelMap {
public:
    static constexpr float CellSize = 0.75f;
    static constexpr int MaxSide = 17;
    static constexpr float GroundHeight = 0.1f;  ///< Lanes are at 0.
    static constexpr std::array<Cell, 4> Steps{Cell(0, 1), Cell(1, 0), Cell(0, -1), Cell(-1, 0)};

    /// A bare clearing.
    LevelMap();
    /// Takes rows of symbols; spaces between them mean nothing.
    void Read(const DataNode& drawing);
    /// Throws a `DataError` that gives the cell's own line and column.
    [[noreturn]] void Fail(Cell cell, std::string_view problem) const;

    Cell Size() const { return {static_cast<int>(_rows.front().size()), static_cast<int>(_rows.size())}; }
    Vec2 HalfExtent() const { return Vec2(Size()) * (CellSize / 2); }
    /// Ground outside the map.
    char At(Cell cell) const;
    /// The cells that hold any of `symbols`, in reading order.
    std::vector<Cell> Find(std::string_view symbols) const;
    std::optional<Cell> FindFirst(char symbol) const;
    /// Covers the cells of a symbol with rectangles of at most `maxSide` cells a side.
    std::vector<MapBlock> Blocks(char symbol, int maxSide) const;

    Vec2 Center(Cell cell) const;
    Vec2 Center(const MapBlock& block) const;
    /// The inverse of `Center`, with fractions.
    Vec2 ToCells(Vec2 place) const;
    /// Where the player starts: at the symbol, or else in the middle of the near edge.
    Vec2 Viewpoint() const;

    /// Gates, spawn points and goals are lane too.
    bool IsLane(Cell cell) const;
    /// The steps that lead from a cell onto a lane.
    std::vector<Cell> LaneExits(Cell cell) const;
    bool AreJoined(Cell from, Cell to) const;
    /// The symbol of what a lane crosses here, if it has a pool or a chasm on both sides.
    std::optional<char> Bridged(Cell cell) const;

private:
    [[noreturn]] void FailInRow(int row, std::string_view problem) const;

    std::vector<std::string> _rows;
    DataNode _drawing;
};

/// A place on the map at some height.
inline Vec3 Raised(Vec2 place, float height) {
    return {place.x, height, place.y};
}
/// The yaw that turns +Z along a direction on the map.
float YawAlong(Vec2 direction);

}  // namespace Quorvil

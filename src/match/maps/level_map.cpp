/*
 * Turns a drawing of symbols into a grid of cells and answers questions about that grid. Read
 * fills and checks the rows, and the queries lean on its result: at least one row, none of them
 * empty, all equally long. The lane queries build on one another, as AreJoined walks by LaneExits,
 * which asks IsLane, which asks At. Center and ToCells convert between cells and metres.
 */
#include "match/maps/level_map.h"

#include <sstream>

#include <fmt/format.h>

namespace Quorvil {
namespace {

constexpr int ClearingSide = 9;
constexpr std::string_view LaneSymbols = "#G123456FABCX";
constexpr std::string_view LandSymbols = ".oMH^%~_*?@";
// Read refuses a second one of these, so FindFirst gives the only place of a spawn point or goal.
constexpr std::string_view UniqueSymbols = "123456FABCX?@";

bool IsAmong(char symbol, std::string_view symbols) {
    return symbols.find(symbol) != std::string_view::npos;
}

bool IsPit(char symbol) {
    return symbol == MapSymbols::Pool || symbol == MapSymbols::Chasm;
}

}  // namespace

// Size reads the first row, so even a map that was never read must have one.
LevelMap::LevelMap() : _rows(ClearingSide, std::string(ClearingSide, MapSymbols::Ground)) {}

void LevelMap::Read(const DataNode& drawing) {
    _drawing = drawing;
    _rows.clear();
    std::istringstream lines(drawing.AsString());
    for (std::string row; std::getline(lines, row);) {
        // Must happen before widths are compared: ". # ." counts as three cells.
        std::erase(row, ' ');
        _rows.push_back(std::move(row));
    }
    // Comes before the first use of Size, which would otherwise read the front of an empty list. A
    // first row of nothing but spaces is refused too.
    if (_rows.empty() || _rows.front().empty()) drawing.Fail("the drawing must start on the next line, after a |");
    if (Size().x > MaxSide || Size().y > MaxSide) {
        drawing.Fail(fmt::format("it is {} by {} cells, and may be {} by {}", Size().x, Size().y, MaxSide, MaxSide));
    }

    std::string seen;
    for (int row = 0; row < Size().y; ++row) {
        // The loop below indexes by the first row's width, so a shorter row must be stopped here.
        if (std::ssize(_rows[row]) != Size().x) {
            FailInRow(row, fmt::format("this row has {} cells, but the first has {}", _rows[row].size(), Size().x));
        }
        for (int column = 0; column < Size().x; ++column) {
            const char symbol = _rows[row][column];
            if (!IsAmong(symbol, LaneSymbols) && !IsAmong(symbol, LandSymbols)) Fail({column, row}, "is no map symbol");
            if (IsAmong(symbol, seen)) Fail({column, row}, "may be drawn only once");
            if (IsAmong(symbol, UniqueSymbols)) seen += symbol;
        }
    }
}

void LevelMap::Fail(Cell cell, std::string_view problem) const {
    FailInRow(cell.y, fmt::format("the '{}' in column {} {}", At(cell), cell.x + 1, problem));
}

void LevelMap::FailInRow(int row, std::string_view problem) const {
    // A block of text has the line of its key, and its rows follow that.
    const std::string where = _drawing.Where();
    const auto colon = where.rfind(':');
    const int line = std::stoi(where.substr(colon + 1)) + 1 + row;
    throw DataError(fmt::format("{}:{}: {}: {}", where.substr(0, colon), line, _drawing.Key(), problem));
}

char LevelMap::At(Cell cell) const {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < Size().x && cell.y < Size().y;
    return inside ? _rows[cell.y][cell.x] : MapSymbols::Ground;
}

std::vector<Cell> LevelMap::Find(std::string_view symbols) const {
    std::vector<Cell> found;
    for (int row = 0; row < Size().y; ++row) {
        for (int column = 0; column < Size().x; ++column) {
            if (IsAmong(_rows[row][column], symbols)) found.emplace_back(column, row);
        }
    }
    return found;
}

std::optional<Cell> LevelMap::FindFirst(char symbol) const {
    const std::vector<Cell> found = Find({&symbol, 1});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// Takes the first cell left in reading order, widens the block, then deepens it, then blanks it in
// a copy of the map. With a maxSide of 2, three cells in a row become a block of two and a block
// of one. The symbol must not be Ground, or blanking would never use it up and the loop would not
// end.
std::vector<MapBlock> LevelMap::Blocks(char symbol, int maxSide) const {
    LevelMap left = *this;
    std::vector<MapBlock> blocks;
    while (const auto first = left.FindFirst(symbol)) {
        Cell size(1);
        while (size.x < maxSide && left.At(*first + Cell(size.x, 0)) == symbol) ++size.x;
        const std::string run(size.x, symbol);
        // This indexes the rows directly, unlike At, so it needs its own bound. A row joins only
        // if it matches over the full width.
        while (size.y < maxSide && first->y + size.y < Size().y &&
               left._rows[first->y + size.y].compare(first->x, size.x, run) == 0) {
            ++size.y;
        }
        for (int row = 0; row < size.y; ++row) {
            left._rows[first->y + row].replace(first->x, size.x, size.x, MapSymbols::Ground);
        }
        blocks.push_back({*first, size});
    }
    return blocks;
}

// Rows count downwards while z grows upwards, hence the negative factor. On a 9 by 9 map, cell (0,
// 0) lies at x = (0 - 4) * 0.75 = -3 and z = (0 - 4) * -0.75 = 3.
Vec2 LevelMap::Center(Cell cell) const {
    return (Vec2(cell) - Vec2(Size() - 1) / 2.0f) * Vec2(CellSize, -CellSize);
}

Vec2 LevelMap::Center(const MapBlock& block) const {
    return (Center(block.First) + Center(block.First + block.Size - 1)) / 2.0f;
}

Vec2 LevelMap::ToCells(Vec2 place) const {
    return place / Vec2(CellSize, -CellSize) + Vec2(Size() - 1) / 2.0f;
}

Vec2 LevelMap::Viewpoint() const {
    return Center(FindFirst(MapSymbols::Player).value_or(Cell(Size().x / 2, Size().y - 1)));
}

bool LevelMap::IsLane(Cell cell) const {
    return IsAmong(At(cell), LaneSymbols);
}

std::vector<Cell> LevelMap::LaneExits(Cell cell) const {
    std::vector<Cell> exits;
    std::ranges::copy_if(Steps, std::back_inserter(exits), [&](Cell step) { return IsLane(cell + step); });
    return exits;
}

// Searches breadth-first, with one list as both the queue and the record of visited cells. It goes
// by index because push_back may move the elements.
bool LevelMap::AreJoined(Cell from, Cell to) const {
    std::vector<Cell> reached{from};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Cell cell = reached[next];
        if (cell == to) return true;
        for (const Cell step : LaneExits(cell)) {
            if (std::ranges::find(reached, cell + step) == reached.end()) reached.push_back(cell + step);
        }
    }
    return false;
}

// Spawn points and goals never count as bridged. A pool on one side and a chasm on the other do
// count, and the answer is then the symbol to the right or below.
std::optional<char> LevelMap::Bridged(Cell cell) const {
    if (At(cell) != MapSymbols::Lane && At(cell) != MapSymbols::Gate) return std::nullopt;
    for (const Cell side : {Cell(1, 0), Cell(0, 1)}) {
        if (IsPit(At(cell + side)) && IsPit(At(cell - side))) return At(cell + side);
    }
    return std::nullopt;
}

// The arguments are swapped from the usual order so that the angle counts from +Z: (0, 1) gives 0
// and (1, 0) gives 90.
float YawAlong(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

}  // namespace Quorvil

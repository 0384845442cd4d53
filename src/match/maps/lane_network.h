#pragma once

#include "match/maps/level_map.h"

namespace Quorvil {

/// The middle lines of a map's lanes, with their bends rounded. Both the floor that is seen and the floor that is
/// walked are laid along them.
class LaneNetwork {
public:
    static constexpr float HalfWidth = 0.31f;  ///< Of the level floor between the banks.

    explicit LaneNetwork(const LevelMap& map);

    /// Metres to the nearest middle line, less the extra width of the yards round spawn points and goals.
    float DistanceTo(Vec2 place) const;
    /// Three corners for each triangle, clockwise from above. They overlap.
    std::vector<Vec3> FloorTriangles() const;

private:
    struct Stretch {
        Vec2 From{0};
        Vec2 To{0};
        float ExtraWidth = 0;
    };

    void AddCell(const LevelMap& map, Cell cell);
    void AddBend(Vec2 centre, Vec2 entry, Vec2 exit);

    std::vector<Stretch> _stretches;
};

/// How far along the way from `from` to `to` a place lies, in [0, 1].
float ShareAlong(Vec2 from, Vec2 to, Vec2 place);

}  // namespace Quorvil

#pragma once

#include "match/maps/level_map.h"

namespace Quorvil {

/// The view from the player's start onto the lanes, pads and miners, which scenery must leave open.
class SightLines {
public:
    explicit SightLines(const LevelMap& map);

    /// The height above which something of that radius would hide one of them, or crowd the player.
    float CeilingAt(Vec2 place, float radius) const;

private:
    Vec2 _eye;
    std::vector<Vec2> _targets;
};

}  // namespace Quorvil

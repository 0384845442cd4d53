/*
 * Works out how tall scenery may be without hiding what the player must see. The constructor
 * collects the centres of lanes, pads and miners, and CeilingAt takes the lowest sight line that
 * passes over a place.
 */
#include "match/maps/sight_lines.h"

#include "match/maps/lane_network.h"

namespace Quorvil {
namespace {

constexpr float EyeHeight = 1.7f;
constexpr float TargetHeight = 0.04f;
constexpr float TargetRadius = 0.3f;
constexpr float ElbowRoom = 2.2f;  ///< Metres round the eye in which panels open.
constexpr float KneeHeight = 0.5f;

}  // namespace

SightLines::SightLines(const LevelMap& map) : _eye(map.Viewpoint()) {
    for (int row = 0; row < map.Size().y; ++row) {
        for (int column = 0; column < map.Size().x; ++column) {
            const Cell cell(column, row);
            if (map.IsLane(cell) || map.At(cell) == MapSymbols::Pad || map.At(cell) == MapSymbols::Miner) {
                _targets.push_back(map.Center(cell));
            }
        }
    }
}

// Returns infinity where nothing limits the height. Halfway to a target the line is at 0.87, and
// it counts if it passes within the radius plus 0.15. Things level with the target or behind it
// are ignored.
float SightLines::CeilingAt(Vec2 place, float radius) const {
    float ceiling = glm::distance(place, _eye) < ElbowRoom + radius ? KneeHeight : Infinity;
    for (const Vec2 target : _targets) {
        const float share = ShareAlong(_eye, target, place);
        const float aside = glm::distance(place, glm::mix(_eye, target, share));
        if (share < 1 && aside < radius + TargetRadius * share) {
            ceiling = std::min(ceiling, Lerp(EyeHeight, TargetHeight, share));
        }
    }
    return ceiling;
}

}  // namespace Quorvil

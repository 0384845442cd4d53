#pragma once

#include "match/maps/land_point.h"
#include "match/maps/land_style.h"
#include "match/maps/lane_network.h"
#include "match/maps/sight_lines.h"

namespace Quorvil {

/// The land of one map in one region, from its lanes out to the horizon. The map and the style must outlive it.
class LandShape {
public:
    static constexpr float LowestLedge = 0.16f;  ///< Where a full one would hide a lane or a pad.
    static constexpr float LedgeHeight = 0.36f;
    static constexpr float CliffHeight = 0.9f;

    LandShape(const LevelMap& map, const LandStyle& style, std::uint32_t seed);

    LandPoint At(Vec2 place) const;
    /// Metres to the middle of the nearest pad, miner, building or other thing that stands on level ground.
    float DistanceToPlot(Vec2 place) const;
    /// Swells of noise, `size` metres across on the map, which widen with distance so as to look alike from there.
    float Swell(Vec2 place, float size, std::uint32_t channel) const;

    const LevelMap& Map() const { return _map; }
    const LandStyle& Style() const { return _style; }
    const SightLines& Sight() const { return _sight; }
    std::uint32_t Seed() const { return _seed; }

private:
    float Noise(Vec2 place, std::uint32_t channel) const;
    float GroundHeight(Vec2 place, float beyond, float toPlot) const;
    /// From 0 outside the cells of `symbol` to 1 inside them. Those on the map's edge carry on beyond it.
    float Coverage(Vec2 place, char symbol) const;
    void AddDrawnFeatures(LandPoint& point, float clearance) const;
    void AddMesas(LandPoint& point) const;

    const LevelMap& _map;
    const LandStyle& _style;
    std::uint32_t _seed;
    LaneNetwork _lanes;
    SightLines _sight;
    std::vector<Vec2> _plots;
};

}  // namespace Quorvil

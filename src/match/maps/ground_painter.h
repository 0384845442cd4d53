#pragma once

#include "engine/render/models/palette.h"
#include "match/maps/land_point.h"

namespace Quorvil {

struct LandStyle;

/// Chooses the paint of each piece of the land from its region's palette.
class GroundPainter {
public:
    /// Throws when the palette lacks one of the ground's paints.
    explicit GroundPainter(const LandStyle& style);

    /// For a piece that lies within one step of every profile. `grain`, in [-1, 1], sets its facet off from the next.
    Paint PaintOf(const LandPoint& middle, Vec3 normal, float grain) const;
    /// A pool's surface, from its shore to its depths.
    Color PoolColor(const LandPoint& point) const;
    /// How much of the sky's light reaches the foot of a bank or a cliff, or the depths of a chasm.
    static float Openness(const LandPoint& point);

private:
    Paint Choose(const LandPoint& middle, Vec3 normal) const;
    Paint OpenGround(const LandPoint& middle, Vec3 normal) const;

    Paint _ground, _track, _lane, _bank, _verge, _scree, _cliff, _stratum, _plateau, _peak, _pool;
    float _peakLine;
};

}  // namespace Quorvil

#pragma once

#include "engine/render/mesh_data.h"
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
    /// Darkens the foot of a bank or a cliff and the depths of a chasm, and lights the shore of a glowing pool.
    void Shade(Vertex& vertex, const LandPoint& point) const;

private:
    Paint Choose(const LandPoint& middle, Vec3 normal) const;
    Paint OpenGround(const LandPoint& middle, Vec3 normal) const;

    Paint _ground, _track, _lane, _bank, _verge, _scree, _cliff, _stratum, _plateau, _peak, _shore, _pool;
    float _peakLine;
    float _lamplight;
};

/// Paints the light of a lamp onto the ground. `amount` is in [0, 1].
void Illuminate(Vertex& vertex, Color light, float amount);

}  // namespace Quorvil

/*
 * Works out what the land is like at a place by layering noise over the features drawn on the map.
 * `At` first measures the distances to the map's edge, the lanes and the plots, since the later
 * layers fade by them. The drawn pools, chasms and cliffs come next, and the mesas last, because
 * they blend with the rock already in the point. Nothing is changed after construction, so a place
 * gives the same point whatever was asked before.
 */
#include "match/maps/land_shape.h"

#include "match/maps/value_noise.h"

namespace Quorvil {
namespace {

// `Count` spaces the seeds apart: seed 3 uses channels 30 to 39, so no two neighbouring seeds
// share one. New entries go before it, and they change the land of every seed but 0.
enum Noises : std::uint32_t { Bumps, Hills, Ridges, Crags, Mesas, MesaTops, Patches, Flecks, WarpX, WarpZ, Count };

constexpr float BumpHeight = 0.075f;
constexpr float OutlineScale = 0.62f;  ///< Turns coverage into about metres from the outline.
constexpr float MaxWobble = 0.3f;
constexpr float SwellRadius = 9;  ///< Metres from the middle at which swells have doubled in size.

/// Eases from 0 to 1 between two distances.
float Ramp(float from, float to, float distance) {
    return glm::smoothstep(from, to, distance);
}

// Signed distance to the map's rectangle. Overshoots of 3 and 4 give 5 metres to the corner, while
// -2 and -1 give -1, the nearest edge from inside.
float DistanceBeyond(Vec2 halfExtent, Vec2 place) {
    const Vec2 over = glm::abs(place) - halfExtent;
    return glm::length(glm::max(over, 0.0f)) + std::min(std::max(over.x, over.y), 0.0f);
}

}  // namespace

LandShape::LandShape(const LevelMap& map, const LandStyle& style, std::uint32_t seed)
    : _map(map), _style(style), _seed(seed), _lanes(map), _sight(map) {
    for (const Cell cell : map.Find(MapSymbols::Plots)) _plots.push_back(map.Center(cell));
}

LandPoint LandShape::At(Vec2 place) const {
    LandPoint point{.Place = place, .Beyond = DistanceBeyond(_map.HalfExtent(), place)};
    const float toPlot = DistanceToPlot(place);
    point.Lane = _lanes.DistanceTo(place);
    point.Ground = GroundHeight(place, point.Beyond, toPlot);
    point.Patch = Lerp(Swell(place, 1.9f, Patches), Swell(place, 0.6f, Flecks), 0.3f);
    AddDrawnFeatures(point, std::min(point.Lane, toPlot));
    AddMesas(point);
    return point;
}

float LandShape::DistanceToPlot(Vec2 place) const {
    // Stays infinite without plots, which the ramps and minimums that use it turn into no effect.
    float nearest = Infinity;
    for (const Vec2 plot : _plots) nearest = std::min(nearest, glm::distance(place, plot));
    return nearest;
}

float LandShape::Noise(Vec2 place, std::uint32_t channel) const {
    return ValueNoise(place, _seed * Noises::Count + channel);
}

float LandShape::Swell(Vec2 place, float size, std::uint32_t channel) const {
    // The lower bound avoids 0 / 0 at the middle, where the scale tends to 1 / `size`.
    const float reach = std::max(glm::length(place), 0.01f) / SwellRadius;
    return Noise(place * (std::log1p(reach) / reach / size), channel);
}

float LandShape::GroundHeight(Vec2 place, float beyond, float toPlot) const {
    // Bumps vanish within 0.4 metres of a plot, so that what stands there has level ground.
    const float bumps = (Swell(place, 0.4f, Bumps) - 0.5f) * BumpHeight * Ramp(0.4f, 0.9f, toPlot);
    const float hills = Swell(place, 2.6f, Hills) * (Ramp(-0.3f, 7, beyond) + Ramp(7, 40, beyond));
    // Folds the noise about its middle: 0.5 becomes a crest of 1, and both 0 and 1 become valleys
    // of 0.
    const float ridges = 1 - std::abs(Swell(place, 5, Ridges) * 2 - 1);
    const float mountains = Lerp(ridges * ridges, Swell(place, 1.4f, Crags), 0.35f) * Ramp(16, 85, beyond);
    return LevelMap::GroundHeight + bumps * (1 + std::max(beyond, 0.0f) * 0.5f) + hills * _style.Hills +
           mountains * _style.Mountains;
}

float LandShape::Coverage(Vec2 place, char symbol) const {
    return BlendCorners(_map.ToCells(place), [&](Cell corner) {
        const Cell cell = glm::clamp(corner, Cell(0), _map.Size() - 1);
        return _map.At(cell) == symbol || _map.Bridged(cell) == symbol ? 1.0f : 0.0f;
    });
}

void LandShape::AddDrawnFeatures(LandPoint& point, float clearance) const {
    // Outlines wander, except where they would bite into a lane or a pad; rivers meander once they have left the map.
    const auto drift = [&](float size) {
        return Vec2(Noise(point.Place / size, WarpX), Noise(point.Place / size, WarpZ)) * 2.0f - 1.0f;
    };
    const Vec2 place = point.Place + drift(0.8f) * (MaxWobble * Ramp(0.4f, 1.1f, clearance)) +
                       drift(3.5f) * (std::max(point.Beyond, 0.0f) * 0.45f);
    // Half coverage is the outline itself: 0.5 gives 0, full coverage 0.31 and none -0.31.
    const auto outline = [](float coverage) { return (coverage - 0.5f) * OutlineScale; };

    const float pitsLeft = 1 - Ramp(3, 12, point.Beyond);
    point.Pool = outline(Coverage(place, MapSymbols::Pool) * pitsLeft);
    point.Chasm = outline(Coverage(place, MapSymbols::Chasm) * pitsLeft);

    const float ledge = Coverage(place, MapSymbols::Ledge);
    const float cliff = Coverage(place, MapSymbols::Cliff);
    // Ledges and cliffs are summed before the outline is taken, so no groove opens where the two
    // meet.
    point.Rock = outline((ledge + cliff) * (1 - Ramp(0.5f, 4.5f, point.Beyond)));
    // Keeps rock off the banks: 0.5 metres from a lane's middle it is at most 0.09, and within
    // 0.41 it is not above 0.
    point.Rock = std::min(point.Rock, point.Lane - LandProfiles::Lane.back().At);
    const float room = _sight.CeilingAt(point.Place, 0) - LevelMap::GroundHeight;
    // The small term avoids 0 / 0 where there is neither ledge nor cliff.
    const float height = Lerp(Clamp(room, LowestLedge, LedgeHeight), CliffHeight, cliff / (ledge + cliff + 1e-4f));
    point.RockHeight = height * Lerp(0.88f, 1.12f, Noise(point.Place, MesaTops));
}

void LandShape::AddMesas(LandPoint& point) const {
    // At the map's edge and inside it the threshold is a full 1 higher, which holds mesas back.
    // From 4.5 metres out, a cover of 0.2 leaves 0.73.
    const float threshold = Lerp(0.85f, 0.25f, _style.MesaCover) + 1 - Ramp(0, 4.5f, point.Beyond);
    const float swell = Lerp(Swell(point.Place, 2.7f, Mesas), Swell(point.Place, 0.9f, Crags), 0.15f);
    point.Rock = std::max(point.Rock, (swell - threshold) * 1.5f - Ramp(45, 70, point.Beyond));
    const float height = (0.45f + point.Beyond * 0.11f) * Lerp(0.5f, 1.4f, Swell(point.Place, 6, MesaTops));
    // Fades from the drawn cliff's height to the mesa's between 1 and 4 metres out, so a cliff
    // that runs off the map has no step in it.
    point.RockHeight = Lerp(point.RockHeight, height * _style.MesaHeight, Ramp(1, 4, point.Beyond));
}

}  // namespace Quorvil

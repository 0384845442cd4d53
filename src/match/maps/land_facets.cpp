/*
 * Lays the land as one sheet of triangles, ring by ring from the middle of the map to the horizon.
 * Each new ring of sampled points is stitched to the one before and then kept as the next inner
 * ring, so neighbouring bands share their points. All jitter comes from one stream seeded by the
 * shape, so a change to the order or number of draws changes the whole sheet.
 */
#include "match/maps/land_facets.h"

#include "engine/base/random.h"
#include "match/maps/land_shape.h"

namespace Quorvil {
namespace {

constexpr float FineSpacing = 0.3f;
constexpr float SpacingGrowth = 0.125f;  ///< Metres for each metre beyond the map.
constexpr float Horizon = 115;
constexpr float RingGap = 0.87f;  ///< Of the spacing, which makes the triangles about equal-sided.
constexpr float Jitter = 0.2f;    ///< Of the spacing; much more would fold triangles over.

using Ring = std::vector<LandPoint>;

Ring MakeRing(const LandShape& shape, float radius, float spacing, RandomStream& random) {
    // At radius 0 the count rounds to 0 and is raised to 1, which leaves a single point for the
    // middle.
    Ring ring(std::max(RoundToInt(2 * Pi * radius / spacing), 1));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(ring.size());
        const Vec2 jitter{random.Range(-Jitter, Jitter), random.Range(-Jitter, Jitter)};
        // Sine for X and cosine for Z run the ring clockwise from above, and the winding in
        // `Stitch` relies on that.
        ring[i] = shape.At(Vec2(std::sin(angle), std::cos(angle)) * radius + jitter * spacing);
    }
    return ring;
}

/// Walks round both rings, each time along the one that gives the shorter rung.
void Stitch(const Ring& inner, const Ring& outer, std::vector<LandFacet>& facets) {
    // A ring of one point has no edge to walk, so the middle gets a plain fan: 5 outer points give
    // 5 triangles.
    const std::size_t innerSteps = inner.size() > 1 ? inner.size() : 0;
    for (std::size_t i = 0, o = 0; i < innerSteps || o < outer.size();) {
        const LandPoint& in = inner[i % inner.size()];
        const LandPoint& out = outer[o % outer.size()];
        const LandPoint& nextIn = inner[(i + 1) % inner.size()];
        const LandPoint& nextOut = outer[(o + 1) % outer.size()];
        const bool outerIsShorter = glm::distance(in.Place, nextOut.Place) < glm::distance(out.Place, nextIn.Place);
        if (i == innerSteps || (o < outer.size() && outerIsShorter)) {
            facets.push_back({in, out, nextOut});
            ++o;
        } else {
            facets.push_back({in, out, nextIn});
            ++i;
        }
    }
}

}  // namespace

std::vector<LandFacet> LayFacets(const LandShape& shape) {
    const float fineRadius = glm::length(shape.Map().HalfExtent() - LevelMap::CellSize / 2);
    RandomStream random(shape.Seed());
    std::vector<LandFacet> facets;
    Ring inner = MakeRing(shape, 0, FineSpacing, random);
    for (float radius = 0; radius < Horizon;) {
        // At 40 metres past the fine radius the spacing is 0.3 + 40 * 0.125 = 5.3 metres, and the
        // next ring lies 4.6 metres further out.
        const float spacing = FineSpacing + std::max(radius - fineRadius, 0.0f) * SpacingGrowth;
        radius += spacing * RingGap;
        Ring outer = MakeRing(shape, radius, spacing, random);
        Stitch(inner, outer, facets);
        inner = std::move(outer);
    }
    return facets;
}

}  // namespace Quorvil

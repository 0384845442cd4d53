#pragma once

#include "engine/base/random.h"
#include "match/maps/ground_mesher.h"
#include "match/maps/land_shape.h"
#include "match/maps/scenery.h"
#include "match/maps/terrain.h"

namespace Quorvil {

/// Builds a terrain's geometry in steps, which may be spread over frames.
class LandBuilder {
public:
    explicit LandBuilder(const Terrain& terrain);

    /// False once nothing is left to do.
    bool Step();
    Terrain::Geometry TakeResult() { return std::move(_built); }

private:
    LevelMap _map;
    LandStyle _style;
    Terrain::Geometry _built;
    LandShape _shape;
    GroundMesher _mesher;
    RandomStream _grain;
    std::vector<LandFacet> _facets;
    std::size_t _meshed = 0;
    std::optional<Scenery> _scenery;
};

}  // namespace Quorvil

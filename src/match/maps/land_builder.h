#pragma once

#include "engine/base/random.h"
#include "match/maps/ground_mesher.h"
#include "match/maps/land_shape.h"
#include "match/maps/prop_kit.h"
#include "match/maps/scenery.h"
#include "match/maps/terrain.h"

namespace Quorvil {

/// Builds a terrain's geometry in steps, which may be spread over frames. It keeps copies of what it needs of the
/// terrain.
class LandBuilder {
public:
    explicit LandBuilder(const Terrain& terrain);

    /// False once nothing is left to do.
    bool Step();
    /// Whether the next step reads assets, which only the game thread may do. Once that is over, the steps left read
    /// only this builder's own plain data, and another thread may take them over.
    bool NeedsGameThread() const { return !_kit.IsBuilt(); }
    Terrain::Geometry TakeResult() { return std::move(_built); }

private:
    LevelMap _map;
    LandStyle _style;
    Terrain::Geometry _built;
    LandShape _shape;
    GroundMesher _mesher;
    PropKit _kit;
    RandomStream _grain;
    std::vector<LandFacet> _facets;
    std::size_t _meshed = 0;
    std::optional<Scenery> _scenery;
};

}  // namespace Quorvil

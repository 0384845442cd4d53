#pragma once

#include <vector>

#include "match/maps/land_point.h"

namespace Quorvil {

class LandShape;

/// Clockwise from above.
using LandFacet = std::array<LandPoint, 3>;

/// Covers the land with uneven triangles, in rings: small and alike over the map, and ever larger towards the horizon.
std::vector<LandFacet> LayFacets(const LandShape& shape);

}  // namespace Quorvil

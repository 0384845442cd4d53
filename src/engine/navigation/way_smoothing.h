#pragma once

#include <span>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

class ClearanceMap;

/// Fills `points` with the line through `corners` (at least one), cut into short pieces.
void Subdivide(std::span<const Vec3> corners, std::vector<Vec3>& points);

/// Turns the shortest way, which scrapes along every inner corner, into one that sweeps round them near the middle of
/// the lane. Both ends stay where they are.
void Relax(std::span<Vec3> points, const ClearanceMap& clearance);

}  // namespace Engine

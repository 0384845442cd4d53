#pragma once

#include <span>

#include "engine/navigation/crowd.h"

namespace Engine {

class ClearanceMap;
class PathCursor;

/// The velocity that a walker wants. Neighbours make it step aside and may slow it a little, but never stop it or turn
/// it back: where a lane is too tight, walkers brush through each other. That is why a lane cannot jam.
Vec3 SteerOnGround(const Agent& agent, const PathCursor& way, const ClearanceMap& walls,
                   std::span<const Agent* const> neighbours);

/// The velocity that a flyer wants: straight for the goal, easing in, and clear of other flyers.
Vec3 SteerInAir(const Agent& agent, Vec3 goal, std::span<const Agent* const> neighbours);

}  // namespace Engine

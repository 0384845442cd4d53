#pragma once

#include <vector>

#include "core/prelude.h"

namespace Quorvil {
class GameManager;
class Spawner;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

/// The way that one spawn point's creeps take, as a player reads it off the ground.
struct Route {
    static constexpr float Spacing = 0.25f;

    Ref<Spawner> From;
    std::vector<Vec3> Points;  ///< From the spawn point on, `Spacing` metres apart.
    /// How many of them lie before the first place where the creeps do harm: the goal, or our buggies' road.
    std::size_t Useful = 0;

    bool Passes(Vec3 place, float within) const;
};

class RouteMap {
public:
    /// Reads the routes as the gates stand now.
    Routine Survey(Ref<GameManager> game);

    /// The enemies' only.
    const std::vector<Route>& Routes() const { return _routes; }
    /// How far along its route a creep at this place is, from 0 to 1 where it does harm, and more beyond that.
    float ProgressAt(Vec3 place) const;
    /// Where a creep at this place will be after walking on.
    Vec3 Ahead(Vec3 place, float metres) const;

private:
    /// The route that passes nearest, or null without any, and the index of its point there.
    std::pair<const Route*, std::size_t> Locate(Vec3 place) const;

    std::vector<Route> _routes;
};

}  // namespace Quorvil::Autoplay

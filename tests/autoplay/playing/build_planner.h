#pragma once

#include <optional>

#include "autoplay/playing/route_map.h"

namespace Quorvil {
class Platform;
class TowerBase;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

struct Purchase {
    Ref<Platform> Pad;
    Ref<const TowerBase> Tower;  ///< The template to build, or to upgrade to.
};

/// How one player misjudges: each kind of tower on each pad seems up to `Misjudgement` times better or worse than it
/// is.
struct Taste {
    std::uint64_t Seed = 0;
    float Misjudgement = 1;
};

/// The tower or upgrade that adds most for its price to the routes that need it most, whether or not the money is
/// there yet. Nothing when there is nothing left to buy.
std::optional<Purchase> PlanPurchase(const GameManager& game, const RouteMap& map, Taste taste);

}  // namespace Quorvil::Autoplay

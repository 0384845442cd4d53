/*
 * Blends land points and turns their distances into a height, by reading each distance off its
 * profile.
 */
#include "match/maps/land_point.h"

#include <span>

namespace Quorvil {
namespace {

constexpr float PoolFloor = -0.2f;
constexpr float ChasmFloor = -2.6f;

// Linear between steps and flat past both ends; the profile must not be empty and must ascend. A
// lane distance of 0.33 lies halfway from 0.31 to 0.35 and gives 0.375.
float ShareAt(std::span<const ProfileStep> profile, float at) {
    const auto next = std::ranges::upper_bound(profile, at, {}, &ProfileStep::At);
    if (next == profile.begin()) return next->Share;
    if (next == profile.end()) return profile.back().Share;
    const ProfileStep& last = *(next - 1);
    return Lerp(last.Share, next->Share, InverseLerp(last.At, next->At, at));
}

}  // namespace

LandPoint LandPoint::Between(const LandPoint& from, const LandPoint& to, float share) {
    LandPoint point{.Place = Lerp(from.Place, to.Place, share)};
    // A new blended field must be listed here, or cut points would get its default.
    for (const auto value : {&LandPoint::Beyond, &LandPoint::Ground, &LandPoint::Lane, &LandPoint::Rock,
                             &LandPoint::RockHeight, &LandPoint::Pool, &LandPoint::Chasm, &LandPoint::Patch}) {
        point.*value = Lerp(from.*value, to.*value, share);
    }
    return point;
}

// The order sets precedence: lanes flatten ground and rock to 0, pools replace that, and chasms
// replace pools.
float LandPoint::Height() const {
    const float dry = (Ground + RockHeight * ShareAt(LandProfiles::Rock, Rock)) * ShareAt(LandProfiles::Lane, Lane);
    const float flooded = Lerp(dry, PoolFloor, ShareAt(LandProfiles::Pool, Pool));
    return Lerp(flooded, ChasmFloor, ShareAt(LandProfiles::Chasm, Chasm));
}

}  // namespace Quorvil

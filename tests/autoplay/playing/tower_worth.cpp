/*
 * Estimates what a tower would be worth at a place against the creeps expected on a route.
 * Threat.Add sums up the creeps, and Defence walks the points of the route that the tower can
 * reach and see, adding up Firepower at each. Firepower has a formula for each kind of tower, and
 * most of them use the threat's density to judge how many creeps one shot catches.
 */
#include "autoplay/playing/tower_worth.h"

#include "combat/creeps/creep_unit.h"
#include "combat/towers/cannon_tower.h"
#include "combat/towers/electric_tower.h"
#include "combat/towers/flame_tower.h"
#include "combat/towers/railgun_tower.h"
#include "combat/towers/rocket_tower.h"
#include "engine/physics/physics.h"

namespace Quorvil::Autoplay {
namespace {

/// The metres of a route that lie under a beam from `place` through `target`.
float LaneInLine(Vec3 place, Vec3 target, const Route& route) {
    // A point is hit if it lies in front of the tower and less than this far to the side of the
    // beam. The beam does not end at the target, so lane behind it counts too: 8 points make 2
    // metres.
    constexpr float HalfWidth = 0.2f;

    const Vec3 way = glm::normalize(Flat(target - place));
    const auto isHit = [&](Vec3 point) {
        const Vec3 offset = Flat(point - place);
        const float along = glm::dot(offset, way);
        return along > 0 && Length(offset - way * along) < HalfWidth;
    };
    return Route::Spacing * static_cast<float>(std::ranges::count_if(route.Points, isHit));
}

/// Damage a second to all that is caught by firing at a creep at `target`.
float Firepower(const TowerBase& tower, Vec3 place, Vec3 target, const Route& route, const Threat& threat) {
    // A weapon that sweeps this many metres of lane catches its target and those beside it.
    const auto caught = [&](float metres) { return 1 + metres * threat.Density(); };

    // ShootRate is a time between shots, hence the division. A cannon hits one creep, so density
    // plays no part.
    if (const auto* cannon = dynamic_cast<const CannonTower*>(&tower)) return tower.Damage / cannon->ShootRate;
    if (const auto* rocket = dynamic_cast<const RocketTower*>(&tower)) {
        constexpr float SplashShare = 0.7f;
        constexpr float Blast = 0.4f;
        constexpr float AgainstFlyers = 1.25f;
        // At a density of 2 creeps a metre, a blast of 0.4 metres catches 1.8.
        return caught(Blast) * SplashShare * tower.Damage / rocket->ShootRate * (threat.Flyers > 0 ? AgainstFlyers : 1);
    }
    if (const auto* electric = dynamic_cast<const ElectricTower*>(&tower)) {
        constexpr float Bolt = 0.4f;
        constexpr float NeighboursFirepower = 22;
        // Amount is the share of speed a slowed creep keeps, and must not be 0. At 0.5 creeps stay
        // twice as long under the neighbouring towers, which is worth 22; at 1 it is worth
        // nothing.
        const float slowing = (1 / electric->SlowEffect.Amount - 1) * NeighboursFirepower;
        return caught(Bolt) * tower.Damage / electric->ShootRate + slowing;
    }
    if (const auto* flame = dynamic_cast<const FlameTower*>(&tower)) {
        constexpr float Jet = 0.4f;
        const float burning = flame->DotEffect.Duration / 2;
        // Damage is not divided by a rate here, so it counts as damage a second. The burning
        // reaches further than the jet: a duration of 2 widens 0.4 metres to 1.4.
        return caught(Jet) * tower.Damage + caught(Jet + burning) * flame->DotEffect.Amount;
    }
    constexpr float TicksOfABeam = 4;
    constexpr float BeamSeconds = 2;
    constexpr float Overkill = 0.75f;
    // With a ShieldDamage of 2 and half the hit points in shields, this comes to 1.25. The lower
    // limit of 1 avoids dividing by zero when only flyers come.
    const float againstShields = 1 + (1 - 1 / tower.ShieldDamage) * threat.Shields / std::max(threat.HitPoints, 1.0f);
    // Whatever is left must be a railgun: the cast to a reference throws for any other kind, so a
    // new kind of tower needs its own branch above.
    const float cycle = dynamic_cast<const RailgunTower&>(tower).ShootRate + BeamSeconds;
    return caught(LaneInLine(place, target, route) / 2) * againstShields * Overkill * TicksOfABeam * tower.Damage /
           cycle;
}

}  // namespace

void Threat::Add(const CreepUnit& kind, float count) {
    // Flyers are only counted. Their hit points stay out of the sums, and so out of the density.
    if (kind.StopHarvesters()) {
        Flyers += count;
        return;
    }
    const float hitPoints = count * static_cast<float>(kind.MaxHp + kind.MaxShield);
    HitPoints += hitPoints;
    Shields += count * static_cast<float>(kind.MaxShield);
    // Speed times interval is the gap between two creeps, so both must be above zero. Weighting by
    // hit points makes Density an average: 300 points at 1 creep a metre and 100 at 3 give 1.5.
    Crowding += hitPoints / (kind.Speed * kind.Interval);
}

float Defence(const TowerBase& tower, Vec3 place, const Route& route, const Threat& threat) {
    constexpr float BeyondHarm = 0.4f;
    // A tower fires for as long as a wave takes to file past, however little lane it sees.
    constexpr float FileMetres = 3;
    constexpr float GlimpseMetres = 1.5f;

    const Vec3 eye = place + Vec3(0, 0.35f, 0);
    const LayerMask buildings = LayerMask::Of({"Buildings"});
    float metres = 0;
    float sum = 0;
    for (std::size_t i = 0; i < route.Points.size(); ++i) {
        const Vec3 point = route.Points[i];
        const float distance = Distance(point, place);
        // The x of the range is its far limit and the y its near one, inside which the tower
        // cannot fire.
        if (distance > tower.AttackRange.x || distance < tower.AttackRange.y) continue;
        // Drawn from above the tower's foot to above the ground, and dropped if a building stands
        // in between.
        if (Physics::Linecast(eye, point + Vec3(0, 0.25f, 0), buildings)) continue;
        metres += Route::Spacing;
        sum += Route::Spacing * (i < route.Useful ? 1 : BeyondHarm) * Firepower(tower, place, point, route, threat);
    }
    // From 1.5 metres up this equals the average firepower times the metres seen plus 3. The lower
    // limit holds the factor to 3 at most, so a mere glimpse of lane is not overrated, and a tower
    // that sees none is worth 0.
    return sum * (1 + FileMetres / std::max(metres, GlimpseMetres));
}

}  // namespace Quorvil::Autoplay

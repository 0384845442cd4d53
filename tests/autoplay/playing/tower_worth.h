#pragma once

#include "autoplay/playing/route_map.h"

namespace Quorvil {
class CreepUnit;
class TowerBase;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

/// What is coming down a route.
struct Threat {
    void Add(const CreepUnit& kind, float count);
    /// Creeps in a metre of lane.
    float Density() const { return HitPoints > 0 ? Crowding / HitPoints : 0; }

    float HitPoints = 0;  ///< Of those on the ground, with their shields.
    float Shields = 0;
    float Crowding = 0;  ///< Each kind's density times its hit points.
    float Flyers = 0;
};

/// What a player learns to expect of a tower at a place: its damage a second, times the metres of the route it sees.
float Defence(const TowerBase& tower, Vec3 place, const Route& route, const Threat& threat);

}  // namespace Quorvil::Autoplay

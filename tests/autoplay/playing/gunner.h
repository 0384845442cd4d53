#pragma once

#include "autoplay/person.h"
#include "autoplay/playing/route_map.h"

namespace Quorvil {
class CreepUnit;
class Drop;
class SuperWeapon;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

/// The half of a player that shoots: enemy drones first, then the creep nearest to doing harm, and crates when there
/// is time.
class Gunner {
public:
    Gunner(Person& person, Ref<GameManager> game, const RouteMap& map) : _person(person), _game(game), _map(map) {}

    /// How far along its route the leading enemy is.
    float LeadingProgress() const;
    /// Whether there is a crate that has not been given up on.
    bool SeesCrate() const { return NearestCrate() != nullptr; }

    /// Fires one shot at the most urgent target, or passes a moment without one. A superweapon is used when the enemy
    /// is close to doing harm, or whenever `spareMoney`.
    Routine Fight(bool spareMoney);
    /// Aims a superweapon at a point, charges it and lets go.
    Routine Strike(Control control, Vec3 point);

private:
    CreepUnit* MostUrgentCreep() const;
    Drop* NearestCrate() const;
    /// The superweapon that could be fired now, if there is one.
    std::optional<std::pair<Control, const SuperWeapon*>> ReadySuperweapon() const;
    static bool IsWorthAStrike(const CreepUnit& creep, float range);
    Routine ShootAt(Ref<Component> target);

    Person& _person;
    Ref<GameManager> _game;
    const RouteMap& _map;
    Deadline _nextShot;
    Ref<Component> _target;
    int _shotsAtTarget = 0;
    std::vector<Vec3> _hopelessCrates;
};

}  // namespace Quorvil::Autoplay

#pragma once

#include <optional>

#include "autoplay/person.h"
#include "autoplay/playing/route_map.h"
#include "autoplay/playing/skill.h"

namespace Quorvil {
class CreepUnit;
class Drop;
class SuperWeapon;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

struct ToolUse;

/// The half of a player that shoots: enemy drones first, then the creep nearest to doing harm, and crates when there
/// is time.
class Gunner {
public:
    Gunner(Person& person, Habits habits, Ref<GameManager> game, const RouteMap& map, ToolUse& tools)
        : _person(person), _habits(habits), _game(game), _map(map), _tools(tools) {}

    /// How far along its route the leading enemy is.
    float LeadingProgress() const;
    /// Whether there is a crate that has not been given up on.
    bool SeesCrate() const { return NearestCrate() != nullptr; }
    /// Whether an enemy drone is close enough to be shot at, and to shoot.
    bool IsUnderFire() const;

    /// Fires one shot at the most urgent target, or passes a moment without one. Superweapons are used more freely
    /// when the enemy is close to doing harm, or with `spareMoney`.
    Routine Fight(bool spareMoney);
    /// Aims a superweapon at a point, charges it and lets go.
    Routine Strike(Control control, Vec3 point);

private:
    struct StrikePlan {
        Control Button;
        Vec3 Point;
    };

    CreepUnit* MostUrgentCreep() const;
    Drop* NearestCrate() const;
    /// The best use of a superweapon that is ready, if it destroys that many hit points for each coin.
    std::optional<StrikePlan> PlanStrike(float leastYield) const;
    bool IsWorthACharge(const CreepUnit& creep) const;

    /// Turns the attention to a target, and walks to where it can be hit.
    Routine Approach(Ref<Component> target);
    Routine ShootAt(Ref<Component> target);
    Routine ChargeAt(Ref<CreepUnit> target);

    Person& _person;
    Habits _habits;
    Ref<GameManager> _game;
    const RouteMap& _map;
    ToolUse& _tools;
    Deadline _nextShot;
    Ref<Component> _target;
    int _shotsAtTarget = 0;
    std::vector<Vec3> _hopelessCrates;
};

}  // namespace Quorvil::Autoplay

#pragma once

#include <optional>

#include "autoplay/person.h"
#include "autoplay/playing/build_planner.h"

namespace Quorvil {
class Miner;
class PathBlocker;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

/// The half of a player that spends money: on gates, miners and towers.
class Builder {
public:
    Builder(Person& person, Ref<GameManager> game, RouteMap& map) : _person(person), _game(game), _map(map) {}

    /// Something that is worth doing and can be paid for now.
    std::optional<Routine> NextJob();
    /// Whether the last look around, a moment ago, found no such job.
    bool IsDone() const { return _done; }
    /// Whether the money is wanted for a tower.
    bool IsSavingUp() const { return _plan.has_value(); }
    /// Tells how far along its route an enemy has come.
    void NoteAdvance(float progress);

    /// Builds or upgrades through the pad's menu.
    Routine Buy(Purchase purchase);

private:
    bool IsDefenceEnough() const;
    PathBlocker* GateToClose() const;
    Miner* MinerToBuild() const;
    Miner* MinerToEmpty() const;

    Routine Close(Ref<PathBlocker> gate);
    Routine Build(Ref<Miner> miner);
    /// Walks up to a pad, gate or miner and clicks it.
    Routine ClickSite(Ref<Component> site);
    /// Clicks the menu's button of that number among those shown, if the menu opens.
    Routine Choose(std::size_t button);

    Person& _person;
    Ref<GameManager> _game;
    RouteMap& _map;
    std::optional<Purchase> _plan;
    Deadline _nextPlan;
    std::vector<Ref<PathBlocker>> _triedGates;
    int _wave = 0;
    float _advance = 0;      ///< The furthest that an enemy has come in this wave.
    float _lastAdvance = 1;  ///< The same for the wave before.
    int _fruitlessTries = 0;
    bool _done = false;
};

}  // namespace Quorvil::Autoplay

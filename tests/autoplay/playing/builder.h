#pragma once

#include <map>
#include <optional>

#include "autoplay/person.h"
#include "autoplay/playing/build_planner.h"
#include "autoplay/playing/skill.h"

namespace Quorvil {
class Miner;
class PathBlocker;
}  // namespace Quorvil

namespace Quorvil::Autoplay {

class WaveLog;

/// Walks up to a pad, gate or miner and clicks it.
Routine ClickSite(Person& person, Ref<Component> site);

/// The half of a player that spends money: on gates, miners and towers.
class Builder {
public:
    Builder(Person& person, Habits habits, Ref<GameManager> game, RouteMap& map, WaveLog& log)
        : _person(person), _habits(habits), _game(game), _map(map), _log(log) {}

    /// Something that is worth doing and can be paid for now.
    std::optional<Routine> NextJob();
    /// Whether the last look around, a moment ago, found no such job.
    bool IsDone() const { return _done; }
    /// Whether the money is wanted for a tower that would still see a wave.
    bool IsSavingUp() const;

    /// Builds or upgrades through the pad's menu.
    Routine Buy(Purchase purchase);

private:
    /// How far along its route an enemy has come in this wave or the last.
    float RecentAdvance() const;
    /// Whether to keep the money, in a mission that is won by holding it.
    bool IsHoarding() const;
    PathBlocker* GateToClose() const;
    Miner* MinerToBuild() const;
    Miner* MinerToEmpty() const;

    Routine Close(Ref<PathBlocker> gate);
    Routine Build(Ref<Miner> miner);
    Routine Empty(Ref<Miner> miner);
    /// Clicks the menu's button of that number among those shown, if the menu opens, and tells whether it did through
    /// `opened`, which belongs to the awaiting routine and so outlives this one.
    Routine Choose(std::size_t button, bool* opened = nullptr);
    /// Counts a try at a site, and fails the run after too many in a row there that came to nothing.
    void CountTry(bool fruitful, std::string_view action, const Component& site);

    Person& _person;
    Habits _habits;
    Ref<GameManager> _game;
    RouteMap& _map;
    WaveLog& _log;
    std::optional<Purchase> _plan;
    Deadline _nextPlan;
    std::vector<Ref<PathBlocker>> _triedGates;
    int _wave = 0;
    int _purchases = 0;                               ///< Towers and upgrades since the last wave ended.
    std::map<const Component*, int> _fruitlessTries;  ///< In a row, at each site.
    bool _done = false;
};

}  // namespace Quorvil::Autoplay

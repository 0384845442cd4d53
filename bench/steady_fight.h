#pragma once

#include <vector>

#include "combat/creeps/living_creep.h"
#include "timed_game.h"

namespace Quorvil {
class Platform;
class Spawner;
}  // namespace Quorvil

namespace Quorvil::Bench {

/// A fight that never ends. Twenty towers of all kinds and levels stand along a mission's lanes and fire at creeps that
/// are too tough for them. A creep is killed just short of its goal, and another of its kind sets out in its place.
class SteadyFight : public Tracked {
public:
    static constexpr int TowerCount = 20;

    /// One place in the stream of creeps.
    struct Walker {
        int Kind = 0;
        Ref<Spawner> From;
        PathHandle Way;  ///< From there to the main goal.
        LivingCreep Creep;
    };

    /// Loads the mission and lets the fight settle.
    SteadyFight(TimedGame& game, int mission, int creepCount, float warmUpSeconds);

    /// One frame. The kills and the new creeps are part of it.
    FrameCost Step() { return _game.Step(); }

    const std::vector<Walker>& Walkers() const { return _walkers; }
    int EngagedTowers() const;

    int Hits = 0;
    int Deaths = 0;

private:
    void FindWays();
    void AddPads();
    void BuildTowers();
    void WarmPools(int creepCount, float seconds);
    void SpreadCreeps(int count);
    void Send(Walker& walker, SceneObject& start);
    Routine KeepGoing();

    TimedGame& _game;
    Ref<GameManager> _match;
    std::vector<PathHandle> _ways;  ///< One for each spawner.
    std::vector<Ref<Platform>> _pads;
    std::vector<Walker> _walkers;
};

}  // namespace Quorvil::Bench

#pragma once

#include "combat/towers/creep_detector.h"
#include "support/level_test.h"

namespace Quorvil {

enum TowerKind { Cannon, Electric, Rocket, Flame, Railgun, TowerKindCount };

/// An arena in a wave that neither ends nor sends anything of its own.
class TowerTest : public LevelTest {
protected:
    static constexpr int Endless = 1000000;

    void BeginFight(const ArenaSetup& setup = {}) {
        LoadArena(setup);
        Game().CurrentMode.Set(GameState::Fighting);
    }

    /// A creep that stands where it is put and outlives the test.
    static CreepUnit& Dummy(Vec3 position = LaneMiddle, std::string_view kind = "Crawler") {
        CreepUnit& creep = SpawnCreep(kind, position);
        creep.MaxHp = Endless;
        creep.Hp.Set(Endless);
        creep.Speed = 0;
        creep.SetSpeed(1);
        return creep;
    }

    static float Harm(const CreepUnit& creep) { return static_cast<float>(creep.MaxHp) - creep.CurrentHp(); }

    /// Takes a creep out of play and sends the same instance out again from the spawn point, within one frame.
    static void Recycle(CreepUnit& creep) {
        creep.Die(false, false);
        creep.Setup(Named("Spawner"), Game().Spawners().front()->Goals());
    }

    static CreepUnit* TargetOf(const TowerBase& tower) {
        return tower.Target() ? tower.Target()->Creep.Get() : nullptr;
    }
};

}  // namespace Quorvil

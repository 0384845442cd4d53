#pragma once

#include <map>

#include "combat/creeps/living_creep.h"

namespace Quorvil {
class BaseProjectile;
}

namespace Quorvil::Attacks {

/// Watches a mission frame by frame, and logs an error for a creep that is stuck, a shot that passes through a creep
/// or never reaches the one it homes on, and a wave that does not end.
class Watchdog : public Tracked {
public:
    Watchdog();

    int CreepsSeen = 0;
    int ShotsSeen = 0;
    float LongestStandstill = 0;
    float LongestWave = 0;

private:
    struct Walker {
        LivingCreep Creep;
        Vec3 Spot;  ///< Where it has been since `Since`.
        float Since;
        Vec3 Center;  ///< Of its collider, a frame ago.
    };
    struct Shot {
        float DespawnTime;  ///< Tells one flight from the next.
        Vec3 Position;
    };

    void Look();
    void WatchWave();
    void WatchCreeps();
    void WatchShot(const BaseProjectile& shot);
    void CheckWay(const BaseProjectile& shot, Vec3 from) const;

    std::vector<Walker> _walkers;
    std::map<const BaseProjectile*, Shot> _shots;
    int _wave = -1;
    float _waveSeconds = 0;
};

}  // namespace Quorvil::Attacks

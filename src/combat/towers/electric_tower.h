#pragma once

#include "combat/creeps/creep_effect.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/towers/tower_base.h"

namespace Quorvil {

class ElectricProjectile;

/// Fires bolts that hurt and slow every creep that they pass.
class ElectricTower : public TowerBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    std::string GetStats() const override;

    float ShootRate = 0.3f;  ///< Seconds between shots, before upgrades.
    CreepEffect SlowEffect;

private:
    void GetParameters() override;
    void OnSetup() override { _timer = _fireRate; }
    void Update() override;
    void Aim() override;
    void Shoot(int emitter);

    Ref<ProjectilesPool<ElectricProjectile>> _pool;
    float _fireRate = 0;
    float _timer = 0;
    int _lastShotMuzzle = 0;  ///< The emitter whose turn it is.
};

}  // namespace Quorvil

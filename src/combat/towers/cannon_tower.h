#pragma once

#include "combat/creeps/creep_effect.h"
#include "combat/projectiles/projectiles_pool.h"
#include "combat/towers/tower_base.h"

namespace Quorvil {

class CannonProjectile;

/// Fires homing shells from its barrels in turn.
class CannonTower : public TowerBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    std::string GetStats() const override;

    float ShootRate = 0.3f;  ///< Seconds between shots, before upgrades.
    std::vector<CreepEffect> Effects;

private:
    void GetParameters() override;
    void OnSetup() override { _timer = _fireRate; }
    void Aim() override;
    void Shoot(int barrel);

    Ref<ProjectilesPool<CannonProjectile>> _pool;
    float _damage = 0;
    float _fireRate = 0;
    float _timer = 0;
    int _lastShotMuzzle = 0;  ///< The barrel whose turn it is.
};

}  // namespace Quorvil

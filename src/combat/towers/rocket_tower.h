#pragma once

#include "combat/projectiles/projectiles_pool.h"
#include "combat/towers/tower_base.h"

namespace Quorvil {

class RocketProjectile;

/// Fires rockets from its left and right pods in turn, at flyers too, but not at what is too near.
class RocketTower : public TowerBase {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;
    std::string GetStats() const override;

    float ShootRate = 0.3f;   ///< Seconds between shots.
    Ref<SceneObject> Muzzle;  ///< The effect for every fire point.
    std::vector<Ref<SceneObject>> LeftFirePoints;
    std::vector<Ref<SceneObject>> RightFirePoints;  ///< None, or no fewer than on the left.

private:
    void GetParameters() override;
    void OnSetup() override;
    void Aim() override;
    void Shoot(SceneObject& point);

    Ref<ProjectilesPool<RocketProjectile>> _pool;
    float _timer = 0;
    int _lastShotMuzzle = 0;  ///< The point whose turn it is; it counts on through both pods.
    bool _left = true;
};

}  // namespace Quorvil

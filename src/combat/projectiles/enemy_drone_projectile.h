#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Quorvil {

/// What an enemy drone fires at the drone gun.
class EnemyDroneProjectile : public BaseProjectile {
public:
    void Tick() override { MoveInDirection(); }

private:
    void OnHit(IAttackable* attackable, Vec3 hitPosition) override;
};

}  // namespace Quorvil

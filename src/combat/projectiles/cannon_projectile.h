#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Quorvil {

/// The cannon's shell. It homes, and hurts its target alone.
class CannonProjectile : public BaseProjectile {
public:
    void Tick() override;

private:
    void OnHit(IAttackable* attackable, Vec3 hitPosition) override;
};

}  // namespace Quorvil

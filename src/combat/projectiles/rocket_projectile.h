#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Quorvil {

/// The rocket tower's rocket. It homes, and all its damage is splash.
class RocketProjectile : public BaseProjectile {
public:
    void Describe(Fields& fields) override;
    void Tick() override { MoveToCreep(); }

    float Radius = 0.1f;
    float SplashDamageFactor = 0.7f;
    float DronesDamageMultiplier = 0.3f;

private:
    void LateUpdate() override { FaceTarget(); }
    void OnHit(IAttackable* attackable, Vec3 hitPosition) override;
};

}  // namespace Quorvil

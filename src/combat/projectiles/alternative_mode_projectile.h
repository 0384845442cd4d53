#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Quorvil {

/// The drone gun's charged shot. All its damage is splash.
class AlternativeModeProjectile : public BaseProjectile {
public:
    void Describe(Fields& fields) override;
    void Tick() override { MoveInDirection(); }

private:
    void OnHit(IAttackable* attackable, Vec3 hitPosition) override;

    float _splashMultiplier = 0.7f;
    float _radius = 0.1f;
    AudioWithVolume _hitCreep;
    AudioWithVolume _hitOther;
};

}  // namespace Quorvil

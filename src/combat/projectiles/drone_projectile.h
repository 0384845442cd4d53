/*
 * Declares a shot that flies on without homing, with one sound for attackable things it hits and
 * another for the rest.
 */
#pragma once

#include "combat/projectiles/base_projectile.h"

namespace Quorvil {

/// The drone gun's normal shot.
class DroneProjectile : public BaseProjectile {
public:
    void Describe(Fields& fields) override;
    void Tick() override { MoveInDirection(); }

private:
    void OnHit(IAttackable* attackable, Vec3 hitPosition) override;

    AudioWithVolume _hitCreep;
    AudioWithVolume _hitOther;
};

}  // namespace Quorvil

/*
 * Turns the aiming of the base tower into timed shots. Each aiming step adds to a timer once the
 * detector has confirmed a target; when the interval is full and the angle fits, a pooled shell is
 * aimed at the creep and the turn passes to the next barrel. GetParameters must run first, since
 * it finds the pool and works out the upgraded damage and interval.
 */
#include "combat/towers/cannon_tower.h"

#include "combat/projectiles/cannon_projectile.h"
#include "combat/towers/creep_detector.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {

REGISTER_TYPE(CannonTower);

void CannonTower::Describe(Fields& fields) {
    TowerBase::Describe(fields);
    fields.Optional("ShootRate", ShootRate).Positive();
    fields.Optional("Effects", Effects);
}

void CannonTower::Validate() const {
    if (ShootPoints.empty()) throw std::invalid_argument("a cannon needs ShootPoints");
    RequireBarrels(ShootPoints.size());  // Each shoot point its own barrel.
}

std::string CannonTower::GetStats() const {
    return fmt::format(" Damage: {} \n Radius {} \n Fire rate {}", _damage, AttackRange.x, _fireRate);
}

void CannonTower::GetParameters() {
    _pool = QVProjectContext::Resolve<ProjectilesPool<CannonProjectile>>();
    _damage = _upgrades->GetAmount(*UpgradeGraph, Effect::Damage, Damage, true);
    _fireRate = _upgrades->GetAmount(*UpgradeGraph, Effect::FireRate, ShootRate, false);
}

void CannonTower::Aim() {
    TowerBase::Aim();
    if (!Detector->CanShoot) return;
    _timer += Time::Delta();
    if (_timer < _fireRate || !IsCurrentAngleValid()) return;
    Shoot(_lastShotMuzzle);
    // With three shoot points the turn goes 0, 1, 2, 0. Validate throws on an empty list, for
    // which this would divide by zero.
    _lastShotMuzzle = (_lastShotMuzzle + 1) % static_cast<int>(ShootPoints.size());
    // Overshoot is dropped: at an interval of 0.3 and frames of 0.04 seconds, shots come 0.32
    // apart.
    _timer = 0;
}

void CannonTower::Shoot(int barrel) {
    const Vec3 from = ShootPoints[barrel]->Position();
    CreepUnit& creep = TargetCreep();
    _pool->Spawn(from, LookRotation(creep.Position() - from)).Setup(_damage, Effects, &creep, ShieldDamage);
    ShootClip.PlayOn(*Source);
    AnimateShoot(barrel, barrel, _fireRate, 1);
}

}  // namespace Quorvil

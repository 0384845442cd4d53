/*
 * Fires pooled bolts from its emitters in turn and slows what they hit. The timer runs in Update,
 * with or without a target, so a tower that has been idle can shoot as soon as Aim finds the angle
 * right. Shoot fits the bolt's fade to the tower's range and then has the base class spread the
 * fire over other creeps.
 */
#include "combat/towers/electric_tower.h"

#include "combat/projectiles/electric_projectile.h"
#include "combat/towers/creep_detector.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

constexpr float RecoilReturnFactor = 0.1f;
/// Seconds past the interval at which the tower may return to creeps that it has shot.
constexpr float NewRoundDelay = 0.1f;
/// The share of a bolt's time at full strength that counts against its range; for the rest it flies on beyond.
constexpr float CountedDelay = 0.6f;

}  // namespace

REGISTER_TYPE(ElectricTower);

void ElectricTower::Describe(Fields& fields) {
    TowerBase::Describe(fields);
    fields.Optional("ShootRate", ShootRate).Positive();
    fields.Required("SlowEffect", SlowEffect);
}

void ElectricTower::Validate() const {
    if (ShootPoints.empty()) throw std::invalid_argument("an electric tower needs ShootPoints");
    RequireBarrels(1);  // Every shot throws back the first.
}

std::string ElectricTower::GetStats() const {
    return fmt::format(" Slow: {} \n Slow duration: {} \n Radius {} \n Fire rate {}", SlowEffect.Amount,
                       SlowEffect.Duration, AttackRange.x, _fireRate);
}

void ElectricTower::GetParameters() {
    _pool = QVProjectContext::Resolve<ProjectilesPool<ElectricProjectile>>();
    SlowEffect.Amount = _upgrades->GetSlowAmount(*UpgradeGraph, Effect::SlowAmount, SlowEffect.Amount);
    AttackRange.x = _upgrades->GetAmount(*UpgradeGraph, Effect::Range, AttackRange.x, true);
    _fireRate = _upgrades->GetAmount(*UpgradeGraph, Effect::FireRate, ShootRate, false);
}

void ElectricTower::Update() {
    TowerBase::Update();
    _timer += Time::Delta();
}

void ElectricTower::Aim() {
    TowerBase::Aim();
    // A killed target stays current until the detector's next scan, so the last test keeps a bolt
    // from being spent on a wreck.
    if (!Detector->CanShoot || _timer < _fireRate || !IsCurrentAngleValid() || Target()->IsDead()) return;
    Shoot(_lastShotMuzzle);
    _lastShotMuzzle = (_lastShotMuzzle + 1) % static_cast<int>(ShootPoints.size());
    _timer = 0;
}

void ElectricTower::Shoot(int emitter) {
    const Vec3 from = ShootPoints[emitter]->Position();
    CreepUnit& creep = TargetCreep();
    ElectricProjectile& bolt = _pool->Spawn(from, LookRotation(creep.Model->Position() - from));
    bolt.Setup(Damage, {&SlowEffect, 1}, &creep, ShieldDamage);
    // At range 10, speed 20 and a FadeDelay of 0.2, the flight takes 0.5 seconds, of which 0.12
    // goes to the delay and 0.38 to the fade.
    bolt.FadeDuration = AttackRange.x / bolt.Speed - CountedDelay * bolt.FadeDelay;
    bolt.StartFade();

    ShootClip.PlayOn(*Source);
    AnimateShoot(0, 0, _fireRate, RecoilReturnFactor);
    // The emitter's number also picks the muzzle, so Muzzles needs an entry for each shoot point.
    Flash(*Muzzles[emitter]);
    SpreadFire(ShootRate + NewRoundDelay);
}

}  // namespace Quorvil

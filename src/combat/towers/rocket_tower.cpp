/*
 * Launches pooled rockets at the detector's target from fire points that take turns. TowerBase
 * drives it: Setup calls GetParameters and then OnSetup, and Update calls Aim in frames with a
 * target to engage. Aim turns the tower, advances the timer and picks a point. Shoot launches from
 * that point, then moves on the index and side that the next Aim reads.
 */
#include "combat/towers/rocket_tower.h"

#include "combat/projectiles/rocket_projectile.h"
#include "combat/towers/creep_detector.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

// Counts only with AnimateAll: at a ShootRate of 0.3 the barrels then return in 0.3 * 0.6 * 0.5 =
// 0.09 seconds.
constexpr float LauncherReturnFactor = 0.5f;
/// Intervals after a shot at which the tower may return to creeps that it has shot.
constexpr float NewRoundFactor = 1.2f;

}  // namespace

REGISTER_TYPE(RocketTower);

void RocketTower::Describe(Fields& fields) {
    TowerBase::Describe(fields);
    fields.Optional("ShootRate", ShootRate).Positive();
    fields.Required("Muzzle", Muzzle);
    fields.Required("LeftFirePoints", LeftFirePoints).NotEmpty();
    fields.Optional("RightFirePoints", RightFirePoints);
}

void RocketTower::Validate() const {
    // One index, wrapped at the left pod's size, serves both pods, so a shorter right pod would be
    // read past its end.
    if (!RightFirePoints.empty() && RightFirePoints.size() < LeftFirePoints.size()) {
        throw std::invalid_argument("there are fewer RightFirePoints than LeftFirePoints");
    }
    RequireBarrels(1);  // One launcher for both sides, or one for each.
}

std::string RocketTower::GetStats() const {
    return fmt::format(" Damage: {} \n Range {}", Damage, AttackRange.x);
}

void RocketTower::GetParameters() {
    _pool = QVProjectContext::Resolve<ProjectilesPool<RocketProjectile>>();
    AttackRange.x = _upgrades->GetAmount(*UpgradeGraph, Effect::Range, AttackRange.x, true);
    Damage = _upgrades->GetAmount(*UpgradeGraph, Effect::Damage, Damage, true);
}

void RocketTower::OnSetup() {
    Detector->AttackDrones = true;
    // Starts full, so the first shot need not wait out an interval.
    _timer = ShootRate;
    for (const auto* pod : {&LeftFirePoints, &RightFirePoints}) {
        for (const Ref<SceneObject>& point : *pod) {
            point->SetActive(false);
            Instantiate(*Muzzle, point->Position(), point->Rotation(), point.Get());
        }
    }
}

void RocketTower::Aim() {
    TowerBase::Aim();
    if (!Detector->CanShoot) return;
    _timer += Time::Delta();
    // The timer has already counted this frame, so a creep that leaves the near zone can be shot
    // without a further wait.
    if (Distance(VerticalPivot->Position(), TargetCreep().Position()) < AttackRange.y) return;
    if (_timer >= ShootRate && IsCurrentAngleValid())
        Shoot(*(_left ? LeftFirePoints : RightFirePoints)[_lastShotMuzzle]);
}

void RocketTower::Shoot(SceneObject& point) {
    CreepUnit& creep = TargetCreep();
    Flash(point);
    _pool->Spawn(point.Position(), LookRotation(creep.Position() - point.Position())).Setup(Damage, {}, &creep, 1);
    ShootClip.PlayOn(*Source);

    // With three points in each pod the shots run L0, R1, L2, R0, L1, R2.
    _lastShotMuzzle = (_lastShotMuzzle + 1) % static_cast<int>(LeftFirePoints.size());
    _timer = 0;
    if (!RightFirePoints.empty()) _left = !_left;
    AnimateShoot(ToAnimate.size() == 1 || _left ? 0 : 1, 0, ShootRate, LauncherReturnFactor);
    SpreadFire(ShootRate * NewRoundFactor);
}

}  // namespace Quorvil

/*
 * Fires a beam as one timed sequence. Aim calls Shoot when the target, the angle and the timer
 * allow it; the Shot routine then lays the beam, waits, shows it while width and sound follow one
 * curve, and recovers. From Shoot to the end of that routine `_canAim` is false, which halts both
 * aiming and the timer, so a shot cannot run into the next. GetParameters must have run before the
 * first shot, because it makes the Laser that does the damage.
 */
#include "combat/towers/railgun_tower.h"

#include "combat/towers/creep_detector.h"
#include "combat/towers/laser.h"
#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/timers.h"
#include "match/effects/effects_pooler.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

/// The last seconds of a shot, in which the beam only dies away.
constexpr float AfterglowSeconds = 1.15f;
constexpr float RecoverySeconds = 0.5f;
/// The share of the beam's fade for which the muzzle flashes.
constexpr float FlashShare = 0.5f;
constexpr PropertyId NoiseProperty{"_Noise"};

}  // namespace

REGISTER_TYPE(RailgunTower);

void RailgunTower::Describe(Fields& fields) {
    TowerBase::Describe(fields);
    fields.Optional("ShootRate", ShootRate).Positive();
    fields.Optional("TickDuration", TickDuration).Positive();
    fields.Required("Muzzle", Muzzle);
    fields.Required("MuzzleEffect", _muzzleEffect);
    fields.Optional("HitEffect", HitEffect);
    fields.Optional("ShootDelay", _shootDelay).NotNegative();
    fields.Optional("ShotDuration", _shotDuration).Positive();
    fields.Optional("FadeDuration", _fadeDuration).NotNegative();
    fields.Optional("BaseWidth", _baseWidth).Positive();
    fields.Optional("WidthCurve", _widthCurve);
    fields.Optional("MainTextureLength", MainTextureLength);
    fields.Optional("NoiseTextureLength", NoiseTextureLength);
    fields.Optional("DistanceAfterFirstHit", _distanceAfterFirstHit);
    fields.Optional("MinDistance", _minDistance).Positive();
}

void RailgunTower::Awake() {
    TowerBase::Awake();
    _flashSystems = _muzzleEffect->GetAllInChildren<ParticleSystem>();
    _animator = Object().GetInChildren<Animator>();
    _line = Object().GetInChildren<LineRenderer>();
}

std::string RailgunTower::GetStats() const {
    return fmt::format(" Damage: {} \n Fire rate {}", Damage, ShootRate);
}

void RailgunTower::GetParameters() {
    ShootRate = _upgrades->GetAmount(*UpgradeGraph, Effect::FireRate, ShootRate, false);
    Damage = _upgrades->GetAmount(*UpgradeGraph, Effect::Damage, Damage, true);

    // Made on the first call only; a later call just hands the new figures to the same laser. It
    // stays inactive until ShowBeam.
    if (!_laser) {
        _laser = &Scenes::Create("Laser", &Object()).Add<Laser>();
        _laser->Init();
        _laser->Object().SetActive(false);
    }
    _laser->Setup(QVProjectContext::Resolve<EffectsPooler>(), HitEffect, Damage, ShieldDamage, TickDuration);
}

void RailgunTower::OnSetup() {
    // Starts full, so the first shot has no interval to wait for.
    _timer = ShootRate;
    Detector->HoldTarget = true;
    PauseSoundWithGame();
}

void RailgunTower::Update() {
    TowerBase::Update();
    // The interval counts from the end of the recovery: with a ShootRate of 2, a delay of 0.5 and
    // a shot of 2 seconds, shots come about 0.5 + 2 + 0.5 + 2 = 5 seconds apart.
    if (_canAim) _timer += Time::Delta();
}

void RailgunTower::Aim() {
    if (!_canAim) return;
    TowerBase::Aim();
    if (Detector->CanShoot && IsCurrentAngleValid() && _timer >= ShootRate) Shoot();
}

void RailgunTower::Shoot() {
    _canAim = false;
    _timer = 0;
    ShootClip.PlayOn(*Source);
    _animator->SetTrigger("Shoot");
    _muzzleEffect->SetPose(Muzzle->Position(), Muzzle->Rotation());
    SetFlash(true);
    Timers::AfterReal(this, _fadeDuration * FlashShare, [this] { SetFlash(false); });
    Run(Shot());
}

Routine RailgunTower::Shot() {
    // The beam's ends are fixed before the delay, so it does not follow a creep that walks on in
    // the meantime.
    UpdateLaser();
    AimTo(TargetCreep().Position());
    co_await Seconds(_shootDelay);

    // Calls the base class directly, since this class's own Aim returns at once while `_canAim` is
    // false.
    TowerBase::Aim();
    ShowBeam();
    for (float elapsed = 0; elapsed < _shotDuration; elapsed += Time::Delta()) {
        const float strength = _widthCurve.Evaluate(elapsed / _shotDuration);
        _line->SetWidth(strength * _baseWidth);
        // The curve may rise above 1 to widen the beam; the clamp keeps the sound at the clip's
        // own volume.
        Source->Volume = Clamp01(strength) * ShootClip.Volume();
        co_await NextFrame();
    }

    Source->Pause();
    _line->SetEnabled(false);
    // This also empties the laser's list of creeps through its OnDisable, so the next shot starts
    // with none.
    _laser->Object().SetActive(false);
    co_await Seconds(RecoverySeconds);
    _canAim = true;
}

void RailgunTower::UpdateLaser() {
    const CreepUnit& creep = TargetCreep();
    const Vec3 start = Muzzle->Position();
    const Vec3 way = Flat(creep.Position() - start);
    Vec3 end = creep.Model->Position() + way * std::max(Length(way) + _distanceAfterFirstHit, _minDistance);
    end.y = VerticalPivot->Position().y;

    _line->SetEnds(start, end);
    _laser->UpdatePosition(start, end);
    const float length = Distance(start, end);
    // The scale grows with the beam, so the pattern repeats instead of stretching: at a
    // MainTextureLength of 0.2, a beam of 15 metres gets a scale of 3.
    _line->OwnMaterial().SetTextureScale(MainTexProperty, {MainTextureLength * length, 1});
    _line->OwnMaterial().SetTextureScale(NoiseProperty, {NoiseTextureLength * length, 1});
}

void RailgunTower::ShowBeam() {
    _line->SetEnabled(true);
    // Runs beside the width loop in Shot. Starting from 1 undoes the zero alpha that the last shot
    // left on the material.
    Tweens::To(this, 1.0f, 0.0f, _fadeDuration, [this](float alpha) {
        Material& beam = _line->OwnMaterial();
        beam.SetMainColor(beam.MainColor().WithAlpha(alpha));
    });
    _laser->Object().SetActive(true);
    // A shot of 3 seconds burns for 1.85. One shorter than the afterglow gives a tick count of
    // zero or less, and Burn then does nothing.
    _laser->StartBurn(_shotDuration - AfterglowSeconds);
}

void RailgunTower::SetFlash(bool on) {
    for (const Ref<ParticleSystem>& flash : _flashSystems) flash->SetEmission(on);
}

}  // namespace Quorvil

/*
 * Burns in a steady state instead of firing shots: while the tower aims, flames and a looping
 * sound are on and the damage zone gets a dose per tick. `_attack` holds what aiming asks for and
 * `_emission` what the flames show; game events and the loss of a target touch only the second,
 * and the next Aim brings the two together again.
 */
#include "combat/towers/flame_tower.h"

#include "combat/towers/creep_detector.h"
#include "combat/towers/flamethrower_damage_zone.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/particle_system.h"
#include "match/game_manager.h"
#include "match/upgrades/upgrade_manager.h"

namespace Quorvil {
namespace {

constexpr float SoundFadeSeconds = 0.1f;

}  // namespace

REGISTER_TYPE(FlameTower);

void FlameTower::Describe(Fields& fields) {
    TowerBase::Describe(fields);
    fields.Required("DamageZone", DamageZone);
    fields.Required("DotEffect", DotEffect);
    fields.Optional("TickDuration", TickDuration).Positive();
}

void FlameTower::Awake() {
    TowerBase::Awake();
    Flames = Object().GetAllInChildren<ParticleSystem>();
}

std::string FlameTower::GetStats() const {
    return fmt::format(" Burning amount: {} \n Burning duration: {} \n Radius {}", DotEffect.Amount, DotEffect.Duration,
                       AttackRange.x);
}

void FlameTower::GetParameters() {
    DotEffect.Duration = _upgrades->GetAmount(*UpgradeGraph, Effect::BurningDuration, DotEffect.Duration, true);
    AttackRange.x = _upgrades->GetAmount(*UpgradeGraph, Effect::Range, AttackRange.x, true);
}

void FlameTower::OnSetup() {
    Source->SetClip(ShootClip.Clip());
    Source->SetLoop(true);
    // The loop starts silent, and Fade works from the present volume.
    Source->Volume = 0;
    PauseSoundWithGame();

    const auto putOut = [this] { SetEmission(false); };
    _gameManager->MissionComplete.Subscribe(this, putOut);
    _gameManager->MissionFailed.Subscribe(this, putOut);
    _gameManager->StateChanged.Subscribe(this, putOut);
    Detector->TargetLost.Subscribe(this, putOut);
}

void FlameTower::Update() {
    TowerBase::Update();
    // The detector drops a dead target without a word when all other creeps are out of sight.
    if (_emission && !Target()) SetEmission(false);
}

void FlameTower::Aim() {
    TowerBase::Aim();
    SetAttack(Detector->CanShoot);
    // Flames that were put out by an event leave `_attack` set, so SetAttack sees no change; this
    // relights them.
    if (_emission != _attack) SetEmission(_attack);
    if (!_attack) return;

    if (_c < TickDuration) {
        _c += Time::Delta();
        return;
    }
    // `_c` is not reset when an attack ends, so the first dose of the next one may come sooner.
    // With a Damage of 10, a tick of 0.3 deals 3.
    _c = 0;
    DamageZone->ApplyDamage(TickDuration * Damage);
    DamageZone->ApplyEffect(DotEffect);
}

void FlameTower::SetAttack(bool attack) {
    if (std::exchange(_attack, attack) != attack) SetEmission(attack);
}

void FlameTower::SetEmission(bool on) {
    for (const Ref<ParticleSystem>& flame : Flames) flame->SetEmission(on);
    FadeSound(on);
}

void FlameTower::FadeSound(bool on) {
    // Two fades at once would both write the volume.
    _fadeRoutine.Stop();
    _fadeRoutine = Run(Fade(Source->Volume, on ? ShootClip.Volume() : 0, SoundFadeSeconds));
    // Set at once and not when the fade ends, or Aim would restart the fade on each frame.
    _emission = on;
}

Routine FlameTower::Fade(float from, float to, float duration) {
    Source->Play();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        Source->Volume = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    // The loop stops short of the end: with frames of 0.04 seconds its last step is at 0.08 of
    // 0.1.
    Source->Volume = to;
}

}  // namespace Quorvil

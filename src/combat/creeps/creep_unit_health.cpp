/*
 * Takes a creep from its first hit to its return to the pool. ApplyDamage drains the shield, then
 * the hit points, and at zero calls Kill, which marks the creep dead and starts Death; that
 * routine hides it, announces the death and returns it after a wait. Die is the shorter way out,
 * without the event or the wait.
 */
#include "combat/creeps/creep_effects.h"
#include "combat/creeps/creep_unit.h"
#include "combat/creeps/i_creep_feature.h"
#include "core/audio/music_container.h"
#include "core/audio/qv_audio.h"
#include "core/content/missions.h"
#include "core/events/events.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/avoidance.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scenes.h"
#include "match/drops/drop_factory.h"
#include "match/effects/effects_pooler.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {

namespace {
constexpr int KillEffectMilliseconds = 5000;
constexpr int RemovalEffectMilliseconds = 500;
constexpr float CorpseSeconds = 1.5f;  ///< A killed creep stays, unseen, for its death sound.
constexpr float FullTolerance = 0.01f;
}  // namespace

float CreepUnit::GetCreepHp(float baseHp, float multiplier, int waveIndex) {
    float growth = 0;
    // Growth is linear, not compound: a base of 100 with a multiplier of 0.1 gives 130 at index 3.
    // An index of 0 or less gives the base.
    for (int wave = 0; wave < waveIndex; ++wave) growth += baseHp * multiplier;
    return growth + baseHp;
}

bool CreepUnit::FullHp() const {
    return std::abs(Hp.Value() - static_cast<float>(MaxHp)) < FullTolerance &&
           std::abs(Shield.Value() - static_cast<float>(MaxShield)) < FullTolerance;
}

void CreepUnit::ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) {
    // A killed creep stays active for a while, and without this check a further hit could kill it
    // twice.
    if (Dead) return;
    _shieldTimer = 0;
    Events::Fire(CreepReceivedDamage{.Creep = this});

    // A multiplier of 0 counts as 1. It weighs on the shield alone: a hit of 6 with a multiplier
    // of 2 breaks a shield of 10, yet costs 6 hit points, not 12.
    if (Shield.Value() > 0) Shield.Set(Shield.Value() - (shieldMultiplier == 0 ? 1 : shieldMultiplier) * amount);
    if (Shield.Value() > 0) return;
    // The hit that breaks the shield lands in full.
    Hp.Set(Hp.Value() - amount);
    if (Hp.Value() <= 0) Kill(fromPlayer);
}

void CreepUnit::ApplyEffect(const CreepEffect& effect) {
    // Refuses a speed-up of type Slow but lets one that slows through.
    if (_disableBoost && effect.Type == CreepEffectType::Slow && effect.Amount > 1) return;
    EffectsController->ApplyEffect(effect);
}

void CreepUnit::ApplyHeal(float amount) {
    Hp.Set(Clamp(Hp.Value() + amount, 0.0f, static_cast<float>(MaxHp)));
}

void CreepUnit::RestoreShield() {
    _shieldTimer += Time::Delta();
    const auto full = static_cast<float>(MaxShield);
    if (_shieldTimer < ShieldRestoreDelay || Dead || MaxShield <= 0 || Shield.Value() >= full) return;
    Shield.Set(Clamp(Shield.Value() + Time::Delta() * ShieldRestoreSpeed, 0.0f, full));
}

void CreepUnit::Kill(bool fromPlayer) {
    _pooler->Spawn(DestroyEffect, Position(), NoRotation, KillEffectMilliseconds);
    TryDropCrate();
    DisableFeatures();
    BeforeDeathPosition = Position();
    // Set before Death starts, so whoever hears its event already finds the creep dead.
    Dead = true;
    Run(Death(fromPlayer));
}

void CreepUnit::TryDropCrate() {
    if (!_dropFactory->CanDrop() || !CanDrop || Scenes::ActiveName() == Missions::SceneName(Missions::Tutorial)) return;
    _dropFactory->Get().Object().SetPose(Position(), Object().Rotation());
    QVAudio::PlaySfx(MusicContainer::Instance().CrateDropped, Position());
}

Routine CreepUnit::Death(bool fromPlayer) {
    // The object must stay active for its own source to play the death sound, so its parts are
    // switched off one by one.
    Collider->SetEnabled(false);
    SetStopped(true);
    if (_rvo) _rvo->SetEnabled(false);
    Model->SetActive(false);
    if (Audio) Audio->Stop();
    DestroySound.PlayOn(*_source);
    EffectsController->DisableAll();
    Events::Fire(CreepDied{.Creep = this, .Position = Position(), .Cost = MoneyReward, .WithDrone = fromPlayer});
    co_await Seconds(CorpseSeconds);
    _factory->Return(*this);
}

void CreepUnit::Die(bool returned, bool sound) {
    if (Object().IsActive()) {
        if (sound) {
            _pooler->Spawn(DestroyEffect, Flat(Position()), NoRotation, RemovalEffectMilliseconds);
            // Not played on the creep's own source, which the deactivation below would silence.
            QVAudio::PlaySfx(DestroySound, Position());
        }
        EffectsController->DisableAll();
        Object().SetActive(false);  // Which silences it and marks it dead.
        DisableFeatures();
    }
    if (returned && _factory) _factory->Return(*this);
}

void CreepUnit::DisableFeatures() {
    for (const Ref<ICreepFeature>& feature : _features) feature->Disable();
}

}  // namespace Quorvil

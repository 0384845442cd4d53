/*
 * Fades a flying bolt's particles and light, then parks it. The starting colours and intensity are
 * noted once and kept, because a pooled bolt still carries the faded values of its last flight;
 * each spawn restores them through SetFaded(0). The fade is a routine that despawning stops, while
 * the trigger deals damage whether or not the bolt is fading.
 */
#include "combat/projectiles/electric_projectile.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/light.h"

namespace Quorvil {

REGISTER_TYPE(ElectricProjectile);

void ElectricProjectile::Describe(Fields& fields) {
    BaseProjectile::Describe(fields);
    fields.Optional("Particles", Particles);
    fields.Optional("Light", Light);
    fields.Optional("FadeDuration", FadeDuration);
    fields.Optional("FadeDelay", FadeDelay).NotNegative();
}

// A further call replaces the noted values, so it must run while the bolt is unfaded.
void ElectricProjectile::Init() {
    _captured = true;
    _startColor.clear();
    for (const Ref<ParticleSystem>& particles : Particles) _startColor.push_back(particles->StartColor);
    if (Light) _startIntensity = Light->Intensity;
}

void ElectricProjectile::OnSpawn() {
    if (!_captured) Init();
    SetFaded(0);
}

void ElectricProjectile::StartFade() {
    _fadeRoutine.Stop();
    _fadeRoutine = Run(Fade());
}

Routine ElectricProjectile::Fade() {
    co_await Seconds(FadeDelay);
    // With a `FadeDuration` of 0 the loop is skipped, so nothing divides by zero and the bolt is
    // parked right after the delay.
    for (float faded = 0; faded < FadeDuration; faded += Time::Delta()) {
        SetFaded(faded / FadeDuration);
        co_await NextFrame();
    }
    ReturnToPool();
}

void ElectricProjectile::SetFaded(float share) {
    for (std::size_t i = 0; i < _startColor.size(); ++i) {
        Particles[i]->StartColor = Lerp(_startColor[i], _startColor[i].WithAlpha(0), share);
    }
    if (Light) Light->Intensity = Lerp(_startIntensity, 0.0f, share);
}

void ElectricProjectile::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(CreepTags::Ground)) return;
    IAttackable* victim = FindAttackable(other.Object());
    if (!victim) return;
    // The aimed shots pass their own shield multiplier and `Player` here; the bolt passes a plain
    // 1 and false.
    victim->ApplyDamage(Damage, 1, false);
    for (const CreepEffect& effect : Effects) victim->ApplyEffect(effect);
}

}  // namespace Quorvil

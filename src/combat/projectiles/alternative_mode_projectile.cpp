/*
 * Turns a hit into area damage: the base class moves the shot and reports the hit, and `OnHit`
 * damages what it finds within the radius.
 */
#include "combat/projectiles/alternative_mode_projectile.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Quorvil {

REGISTER_TYPE(AlternativeModeProjectile);

void AlternativeModeProjectile::Describe(Fields& fields) {
    BaseProjectile::Describe(fields);
    fields.Optional("SplashMultiplier", _splashMultiplier).NotNegative();
    fields.Optional("Radius", _radius).Positive();
    fields.Optional("HitCreep", _hitCreep);
    fields.Optional("HitOther", _hitOther);
}

void AlternativeModeProjectile::OnHit(IAttackable* attackable, Vec3 hitPosition) {
    ReturnToPool();
    for (const Ref<Collider>& collider : CollidersAround(hitPosition, _radius, HitMask)) {
        IAttackable* victim = FindAttackable(collider->Object());
        // Colliders without an attackable are skipped. With the default multiplier, a `Damage` of
        // 10 deals 7.
        if (victim) victim->ApplyDamage(_splashMultiplier * Damage, 1, true);
    }
    SpawnHit(hitPosition, false);
    SpawnHit(hitPosition, false, BlastEffectMilliseconds);
    // What was struck directly only picks the sound, which is why `SpawnHit` is told not to play
    // its own.
    QVAudio::PlaySfx(attackable ? _hitCreep : _hitOther, hitPosition);
}

}  // namespace Quorvil

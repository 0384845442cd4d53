/*
 * Handles the end of a straight shot: it goes back to the pool, damages what it struck if that is
 * attackable, and leaves an effect and a sound there.
 */
#include "combat/projectiles/drone_projectile.h"

#include "core/audio/qv_audio.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(DroneProjectile);

void DroneProjectile::Describe(Fields& fields) {
    BaseProjectile::Describe(fields);
    fields.Optional("HitCreep", _hitCreep);
    fields.Optional("HitOther", _hitOther);
}

void DroneProjectile::OnHit(IAttackable* attackable, Vec3 hitPosition) {
    ReturnToPool();
    if (attackable) attackable->ApplyDamage(Damage, _shieldMultiplier, Player);
    SpawnHit(hitPosition, false);
    // A null `attackable` means the shot struck something that takes no damage.
    QVAudio::PlaySfx(attackable ? _hitCreep : _hitOther, hitPosition);
}

}  // namespace Quorvil

/*
 * Turns and moves the shell towards its creep each tick; a hit sends it back to the pool and then
 * damages the target, if there is one.
 */
#include "combat/projectiles/cannon_projectile.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(CannonProjectile);

void CannonProjectile::Tick() {
    FaceTarget();
    MoveToCreep();
}

void CannonProjectile::OnHit(IAttackable* attackable, Vec3) {
    ReturnToPool();
    if (attackable) attackable->ApplyDamage(Damage, _shieldMultiplier, Player);
}

}  // namespace Quorvil

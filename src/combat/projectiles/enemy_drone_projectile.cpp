/*
 * Ends an enemy's shot on a hit: it goes back to the pool, damages what it struck if that is
 * attackable, and leaves a hit effect.
 */
#include "combat/projectiles/enemy_drone_projectile.h"

#include "engine/assets/type_registry.h"

namespace Quorvil {

REGISTER_TYPE(EnemyDroneProjectile);

void EnemyDroneProjectile::OnHit(IAttackable* attackable, Vec3 hitPosition) {
    ReturnToPool();
    if (attackable) attackable->ApplyDamage(Damage, _shieldMultiplier, Player);
    SpawnHit(hitPosition, true);
}

}  // namespace Quorvil

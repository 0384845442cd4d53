/*
 * Steers a rocket to its creep and turns the hit into splash. Each attackable collider that the
 * mask finds within `Radius` takes the same share, wherever it stands, and the struck target gets
 * nothing extra.
 */
#include "combat/projectiles/rocket_projectile.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Quorvil {

REGISTER_TYPE(RocketProjectile);

void RocketProjectile::Describe(Fields& fields) {
    BaseProjectile::Describe(fields);
    fields.Optional("Radius", Radius).Positive();
    fields.Optional("SplashDamageFactor", SplashDamageFactor).NotNegative();
    fields.Optional("DronesDamageMultiplier", DronesDamageMultiplier).NotNegative();
}

void RocketProjectile::OnHit(IAttackable*, Vec3 hitPosition) {
    ReturnToPool();
    for (const Ref<Collider>& collider : CollidersAround(hitPosition, Radius, _creepsMask)) {
        IAttackable* victim = FindAttackable(collider->Object());
        if (!victim) continue;
        const float share = collider->Object().HasTag(CreepTags::Flying) ? DronesDamageMultiplier : 1;
        // With the default factors, 100 damage deals 0.7 * 100 = 70 to a ground creep and 70 * 0.3
        // = 21 to a flying one.
        victim->ApplyDamage(SplashDamageFactor * Damage * share, 1, false);
    }
    SpawnHit(hitPosition, true, BlastEffectMilliseconds);
}

}  // namespace Quorvil

/*
 * Applies damage or an effect to the creeps whose colliders overlap a sphere, through one shared
 * search, and lets `AoeDot` repeat the damage every frame while it is switched on.
 */
#include "combat/projectiles/aoe_damage.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {

REGISTER_TYPE(AoeDamage);
REGISTER_TYPE(AoeDot);

void AoeDamage::Describe(Fields& fields) {
    fields.Optional("Range", Range).NotNegative();
    fields.Required("Mask", _mask);
}

template <class Action>
void AoeDamage::ForEachInRange(Action action) {
    // Resolved on first use, so an owner can call in without a set-up step.
    if (!_creepFactory) _creepFactory = QVProjectContext::Resolve<CreepFactory>();
    Physics::OverlapSphere(Position(), Range, _mask, _found);
    for (const Ref<Collider>& collider : _found) {
        // A collider that belongs to no creep gives null and is skipped.
        if (IAttackable* creep = _creepFactory->FindAttackable(collider->Object())) action(*creep);
    }
}

void AoeDamage::ApplyDamage(float damage) {
    ForEachInRange([&](IAttackable& creep) { creep.ApplyDamage(damage, 1, false); });
}

void AoeDamage::ApplyEffect(const CreepEffect& effect) {
    ForEachInRange([&](IAttackable& creep) { creep.ApplyEffect(effect); });
}

void AoeDot::Describe(Fields& fields) {
    AoeDamage::Describe(fields);
    fields.Optional("DamagePerFrame", _damagePerFrame).NotNegative();
    fields.Optional("SwitchedOn", _switchedOn);
}

void AoeDot::Update() {
    // The amount is not scaled by the frame time: 0.5 a frame is 30 a second at 60 frames a
    // second.
    if (_switchedOn) ApplyDamage(_damagePerFrame);
}

}  // namespace Quorvil

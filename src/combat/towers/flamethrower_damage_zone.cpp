/*
 * Lists the ground creeps inside a flamethrower's trigger and passes damage and effects on to
 * them. Entries that have come to read as null are skipped by both loops and swept out in Update.
 */
#include "combat/towers/flamethrower_damage_zone.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Quorvil {

REGISTER_TYPE(FlamethrowerDamageZone);

void FlamethrowerDamageZone::ApplyDamage(float damage) {
    for (const LivingCreep& creep : _attackables) {
        if (creep) creep->ApplyDamage(damage, 1, false);
    }
}

void FlamethrowerDamageZone::ApplyEffect(const CreepEffect& effect) {
    for (const LivingCreep& creep : _attackables) {
        if (creep) creep->ApplyEffect(effect);
    }
}

void FlamethrowerDamageZone::OnTriggerEnter(Collider& other) {
    if (CreepUnit* creep = CreepUnit::GroundCreepOf(other)) _attackables.emplace_back(creep);
}

void FlamethrowerDamageZone::OnTriggerExit(Collider& other) {
    // Removes a single entry, to match the one added per collider, so a creep in two colliders
    // stays listed until it has left both.
    const auto entry = std::ranges::find(_attackables, other.Object().Get<CreepUnit>(), &LivingCreep::Get);
    if (entry != _attackables.end()) _attackables.erase(entry);
}

void FlamethrowerDamageZone::Update() {
    std::erase(_attackables, nullptr);
}

}  // namespace Quorvil

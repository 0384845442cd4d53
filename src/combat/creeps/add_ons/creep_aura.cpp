/*
 * Keeps a list of the ground creeps inside a trigger and gives them the derived class's effect
 * once a tick. Nothing is given or admitted unless the owner is alive.
 */
#include "combat/creeps/add_ons/creep_aura.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Quorvil {

void CreepAura::Describe(Fields& fields) {
    fields.Optional("TickDuration", _tickDuration).Positive();
}

void CreepAura::OnEnable() {
    _owner = Object().GetInParents<CreepUnit>();
    _targets.clear();
    _timer = 0;
}

void CreepAura::Update() {
    if (!IsOwnerAlive()) return;
    _timer += Time::Delta();
    if (_timer < _tickDuration) return;
    _timer = 0;
    // Dead targets read as null and must go before the loop dereferences them.
    std::erase(_targets, nullptr);
    const CreepEffect effect = Effect();
    for (const LivingCreep& target : _targets) target->ApplyEffect(effect);
}

void CreepAura::OnTriggerEnter(Collider& other) {
    CreepUnit* creep = CreepUnit::GroundCreepOf(other);
    // Admit comes last because it may act, as Booster's does by playing a sound.
    if (creep && creep != _owner && IsOwnerAlive() && Admit(*creep)) _targets.emplace_back(creep);
}

void CreepAura::OnTriggerExit(Collider& other) {
    if (CreepUnit* creep = CreepUnit::GroundCreepOf(other)) std::erase(_targets, creep);
}

}  // namespace Quorvil

/*
 * Keeps a pad's tower disabled while a jammer is inside the trigger. Jammers that enter are
 * recorded in `_creeps`; a trigger exit or a reference gone null takes them out again, and
 * whichever path empties the list re-enables the tower.
 */
#include "match/pads/tower_blocker.h"

#include "combat/towers/tower_base.h"
#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"
#include "match/pads/platform.h"

namespace Quorvil {
namespace {

CreepUnit* JammerOf(const Collider& collider) {
    CreepUnit* creep = CreepUnit::GroundCreepOf(collider);
    return creep && creep->Object().Name() == "Jammer" ? creep : nullptr;
}

}  // namespace

REGISTER_TYPE(TowerBlocker);

void TowerBlocker::Awake() {
    _parent = Object().GetInParents<Platform>();
}

void TowerBlocker::OnTriggerEnter(Collider& other) {
    CreepUnit* jammer = JammerOf(other);
    if (!jammer || !_parent || !_parent->CurrentTower) return;
    _creeps.emplace_back(jammer);
    Run(JamWhenBuilt());
}

Routine TowerBlocker::JamWhenBuilt() {
    // The last jammer may be gone by the time building ends, so the list is checked after the wait
    // and not before it.
    co_await While([this] { return _parent->Building(); });
    if (!_creeps.empty()) _parent->TryDisable();
}

void TowerBlocker::OnTriggerExit(Collider& other) {
    const CreepUnit* jammer = JammerOf(other);
    if (!jammer) return;
    if (std::erase_if(_creeps, [&](const LivingCreep& creep) { return creep.Get() == jammer; }) > 0) ReleaseIfClear();
}

void TowerBlocker::Update() {
    // Catches creeps that go null without a trigger exit. The release is tied to a removal, so an
    // empty list does not call TryEnable on each frame.
    if (std::erase(_creeps, nullptr) > 0) ReleaseIfClear();
}

void TowerBlocker::ReleaseIfClear() {
    if (_creeps.empty()) _parent->TryEnable();
}

}  // namespace Quorvil

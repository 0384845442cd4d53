/*
 * Kills a living creep, ground or buggy, that enters the trigger and then fires CreepReached; one
 * that is already dead is skipped, so it can't be announced as an arrival.
 */
#include "match/routes/creeps_target.h"

#include "combat/creeps/creep_unit.h"
#include "core/events/events.h"
#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Quorvil {

REGISTER_TYPE(CreepsTarget);

void CreepsTarget::OnTriggerEnter(Collider& other) {
    const SceneObject& visitor = other.Object();
    if (!visitor.HasTag(CreepTags::Ground) && !visitor.HasTag(CreepTags::Buggy)) return;
    CreepUnit* creep = visitor.Get<CreepUnit>();
    if (!creep || creep->Dead) return;

    creep->Die(true, creep->Id != CreepUnit::HackingId);
    Events::Fire(CreepReached{.Creep = creep});
}

}  // namespace Quorvil

/*
 * Makes creeps of one prefab and switches them between play and storage. New ones start inactive
 * under the pool's root; renting detaches and activates them, and returning reverses that.
 */
#include "match/spawning/creep_pool.h"

#include "core/context/qv_project_context.h"
#include "engine/base/random.h"
#include "match/drops/drop_factory.h"
#include "match/effects/effects_pooler.h"
#include "match/spawning/creep_factory.h"

namespace Quorvil {

CreepPool::CreepPool(const CreepUnit& prefab, SceneObject& root, CreepFactory& factory, EffectsPooler* pooler)
    : _prefab(&prefab),
      _root(&root),
      _factory(&factory),
      _pooler(pooler),
      _drop(QVProjectContext::Resolve<DropFactory>()) {}

CreepUnit& CreepPool::CreateInstance() {
    CreepUnit& creep = Instantiate(*_prefab, _root.Get());
    creep.Object().SetActive(false);
    // Done once for each instance, so a creep keeps its services and InstanceId through later
    // rents.
    creep.Inject(_factory, _pooler, _drop);
    creep.InstanceId = Random::Guid();
    return creep;
}

void CreepPool::OnBeforeRent(CreepUnit& creep) {
    creep.Object().SetParent(nullptr);
    creep.Object().SetActive(true);
}

void CreepPool::OnBeforeReturn(CreepUnit& creep) {
    creep.Object().SetActive(false);
    creep.Object().SetParent(_root);
    // Must follow SetParent: zero is then relative to the root, which puts the creep exactly at
    // the parking place.
    creep.Object().SetLocalPosition(Vectors::Zero);
}

}  // namespace Quorvil

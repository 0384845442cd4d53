#pragma once

#include "combat/creeps/creep_unit.h"
#include "engine/scene/object_pool.h"

namespace Quorvil {

/// The instances of one creep template. Idle ones are parked under `root`; rented ones have no parent.
class CreepPool : public ObjectPool<CreepUnit> {
public:
    CreepPool(const CreepUnit& prefab, SceneObject& root, CreepFactory& factory, EffectsPooler* pooler);

private:
    CreepUnit& CreateInstance() override;
    void OnBeforeRent(CreepUnit& creep) override;
    void OnBeforeReturn(CreepUnit& creep) override;

    Ref<const CreepUnit> _prefab;
    Ref<SceneObject> _root;
    Ref<CreepFactory> _factory;
    Ref<EffectsPooler> _pooler;
    Ref<DropFactory> _drop;
};

}  // namespace Quorvil

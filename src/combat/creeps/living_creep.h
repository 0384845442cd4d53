#pragma once

#include "combat/creeps/creep_unit.h"

namespace Quorvil {

/// A handle to one life of a creep. It reads as null from that creep's death or removal on, and still does when the
/// pool has sent the same instance out again.
class LivingCreep {
public:
    LivingCreep() = default;
    LivingCreep(CreepUnit* creep) : _creep(creep), _life(creep ? creep->LifeNumber() : 0) {}

    CreepUnit* Get() const {
        CreepUnit* creep = _creep;
        return creep && !creep->Dead && creep->LifeNumber() == _life ? creep : nullptr;
    }
    operator CreepUnit*() const { return Get(); }
    CreepUnit* operator->() const { return &**this; }
    CreepUnit& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *_creep;
    }

private:
    Ref<CreepUnit> _creep;
    unsigned _life = 0;
};

}  // namespace Quorvil

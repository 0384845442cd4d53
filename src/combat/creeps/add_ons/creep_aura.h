#pragma once

#include <vector>

#include "combat/creeps/creep_effect.h"
#include "combat/creeps/living_creep.h"

namespace Quorvil {

/// A trigger on a creep that, at every tick of its owner's life, gives an effect to the other ground creeps inside.
class CreepAura : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

    float TickDuration() const { return _tickDuration; }
    bool IsOwnerAlive() const { return _owner && !_owner->Dead; }
    /// Those that have died or left play since the last tick read as null.
    const std::vector<LivingCreep>& Targets() const { return _targets; }

private:
    virtual CreepEffect Effect() const = 0;
    /// Meets a creep that has just come inside, and tells whether it is to be a target.
    virtual bool Admit(const CreepUnit& creep) = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float _tickDuration = 1;  ///< Seconds.
    float _timer = 0;
    Ref<CreepUnit> _owner;
    std::vector<LivingCreep> _targets;
};

}  // namespace Quorvil

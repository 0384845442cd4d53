#pragma once

#include "combat/creeps/add_ons/creep_aura.h"

namespace Quorvil {

/// Speeds up the creeps around it.
class Booster : public CreepAura {
public:
    void Describe(Fields& fields) override;

private:
    CreepEffect Effect() const override;
    bool Admit(const CreepUnit& creep) override;

    float _speedMultiplier = 1;
};

}  // namespace Quorvil

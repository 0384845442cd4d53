#pragma once

#include "combat/creeps/add_ons/creep_aura.h"

namespace Quorvil {

/// Mends the creeps around it, other repairers apart, and hums while there is something to mend.
class Healer : public CreepAura {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    CreepEffect Effect() const override;
    bool Admit(const CreepUnit& creep) override;

    float _healPerTick = 0;  ///< Hit points a second, however long a tick is.
    Ref<GameManager> _game;
    Ref<AudioSource> _source;
};

}  // namespace Quorvil

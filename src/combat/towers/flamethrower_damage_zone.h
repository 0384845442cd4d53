#pragma once

#include <vector>

#include "combat/creeps/living_creep.h"
#include "core/prelude.h"

namespace Quorvil {

struct CreepEffect;

/// The trigger along a flamethrower's jet. A creep that is in two of its colliders burns twice.
class FlamethrowerDamageZone : public Component {
public:
    void ApplyDamage(float damage);
    void ApplyEffect(const CreepEffect& effect);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    std::vector<LivingCreep> _attackables;
};

}  // namespace Quorvil

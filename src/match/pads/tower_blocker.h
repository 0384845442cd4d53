#pragma once

#include <vector>

#include "combat/creeps/living_creep.h"
#include "core/prelude.h"

namespace Quorvil {

class Platform;

/// The trigger around a pad in which a jammer switches the tower off.
class TowerBlocker : public Component {
private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;
    Routine JamWhenBuilt();
    void ReleaseIfClear();

    Ref<Platform> _parent;
    std::vector<LivingCreep> _creeps;
};

}  // namespace Quorvil

#pragma once

#include <vector>

#include "combat/creeps/living_creep.h"
#include "core/prelude.h"

namespace Engine {
class CapsuleCollider;
}

namespace Quorvil {

class EffectsPooler;

/// The trigger along a railgun's beam. Its object is active only while the beam shows.
class Laser : public Component {
public:
    void Init();
    void Setup(EffectsPooler* pools, SceneObject* hitEffect, float damage, float shieldDamage, float tick);
    void UpdatePosition(Vec3 start, Vec3 end);
    /// Hurts the creeps in the beam now and then once a tick, for about that many seconds.
    void StartBurn(float duration);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override { _index.clear(); }
    Routine Burn(int ticks);

    Ref<EffectsPooler> _pools;
    Ref<SceneObject> _hitEffect;
    Ref<CapsuleCollider> _capsules;
    float _damage = 0;
    float _shieldDamage = 1;
    float _tick = 0;
    std::vector<LivingCreep> _index;  ///< The creeps in the beam.
};

}  // namespace Quorvil

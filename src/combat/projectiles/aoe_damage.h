#pragma once

#include <vector>

#include "core/prelude.h"

namespace Quorvil {

class CreepFactory;
class IAttackable;
struct CreepEffect;

/// Reaches every creep in a sphere around its object. Its kills are not the player's.
class AoeDamage : public Component {
public:
    void Describe(Fields& fields) override;

    void ApplyDamage(float damage);
    void ApplyEffect(const CreepEffect& effect);

    float Range = 0;  ///< Metres; set by its owner.

private:
    template <class Action>
    void ForEachInRange(Action action);

    LayerMask _mask;
    Ref<CreepFactory> _creepFactory;
    std::vector<Ref<Collider>> _found;
};

/// Area damage that repeats while it is switched on.
class AoeDot : public AoeDamage {
public:
    void Describe(Fields& fields) override;
    void Switch(bool on) { _switchedOn = on; }

private:
    void Update() override;

    float _damagePerFrame = 0;
    bool _switchedOn = false;
};

}  // namespace Quorvil

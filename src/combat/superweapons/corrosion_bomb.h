#pragma once

#include "combat/superweapons/super_weapon.h"

namespace Quorvil {

/// Superweapon B: a bomb that leaves a pool of acid, which eats at whatever stands in it.
class CorrosionBomb : public SuperWeapon {
public:
    CorrosionBomb() : SuperWeapon(DefaultCost, Colors::Green) {}

    void Describe(Fields& fields);
    void Init() override;

    float Damage() const { return _damagePerSecond; }
    // These two are only shown to developers; no rule applies them.
    float Volatility() const { return _volatility; }
    float ShieldDamage() const { return _shieldDamage; }

private:
    static constexpr int DefaultCost = 350;

    float MarkedRange() const override { return _range; }
    Routine Impact(Vec3 point, Ref<SceneObject> explosion, Ref<AoeDamage> area) override;
    Routine Corrode(Ref<AoeDamage> area);

    float _damagePerSecond = 1;       ///< In spite of its name, what a creep takes over the whole of `_duration`.
    float _waveDamageMultiplier = 0;  ///< The share of the damage that each wave adds.
    float _duration = 2;              ///< Seconds.
    float _volatility = 1;
    float _shieldDamage = 1;
};

}  // namespace Quorvil

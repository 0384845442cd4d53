#pragma once

#include "combat/superweapons/super_weapon.h"

namespace Quorvil {

/// Superweapon A: a rocket that damages everything in its radius at once and leaves a scorch mark.
class RockerStrike : public SuperWeapon {
public:
    RockerStrike() : SuperWeapon(DefaultCost, Colors::Red) {}

    void Describe(Fields& fields);
    void Init() override;

    float BaseDamage() const { return _baseDamage; }
    float Delay() const { return _aimDuration; }
    /// Whether `BurningNode` is bought. The strike applies its effect either way.
    bool Burning() const { return _burning; }

    int BurningNode = 0;  ///< A node's id in the upgrade graph.

private:
    static constexpr int DefaultCost = 500;

    float MarkedRange() const override { return Range(); }
    Routine Impact(Vec3 point, Ref<SceneObject> explosion, Ref<AoeDamage> area) override;
    Routine Scorch(Vec3 point);

    Ref<SceneObject> _groundEffect;
    float _groundEffectDuration = 5;  ///< Seconds for which the scorch mark outlasts the explosion.
    float _baseDamage = 0;
    float _damageMultiplier = 0;  ///< The share of the damage that each wave adds.
    bool _burning = false;
};

}  // namespace Quorvil

#pragma once

namespace Quorvil {

struct CreepEffect;

/// Whatever a shot, a tower or a superweapon can hit.
class IAttackable {
public:
    virtual ~IAttackable() = default;

    virtual float CurrentHp() const = 0;
    /// `shieldMultiplier` scales what a shield loses, and 0 stands for 1. `fromPlayer` means the drone gun.
    virtual void ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) = 0;
    virtual void ApplyEffect(const CreepEffect& effect) = 0;
    virtual void ApplyHeal(float amount) = 0;
};

}  // namespace Quorvil

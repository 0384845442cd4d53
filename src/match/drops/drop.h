#pragma once

#include <vector>

#include "combat/i_attackable.h"
#include "core/prelude.h"

namespace Quorvil {

class DropPool;

enum class RewardType { Money, SkillPoints };

struct Reward {
    void Describe(Fields& fields);
    /// From `From` up to, but not including, `To`; `From` when they are equal.
    int GetRandomAmount() const;

    RewardType Type = RewardType::Money;
    int From = 0;
    int To = 0;
};

/// A crate that a creep left behind. The drone gun opens it for one of its rewards.
class Drop : public Component, public IAttackable {
public:
    void Describe(Fields& fields) override;

    void Setup(DropPool& pool);
    /// Sinks into the ground unopened.
    void Despawn();

    float CurrentHp() const override { return 0; }
    void ApplyDamage(float amount, float shieldMultiplier, bool fromPlayer) override;
    void ApplyEffect(const CreepEffect& effect) override {}
    void ApplyHeal(float amount) override {}

private:
    void Pay(const Reward& reward);

    float _despawnTime = 1;  ///< Seconds.
    std::vector<Reward> _reward;
    Ref<DropPool> _pool;
};

}  // namespace Quorvil

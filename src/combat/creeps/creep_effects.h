#pragma once

#include <optional>

#include "combat/creeps/creep_effect_visuals.h"

namespace Quorvil {

class CreepUnit;

/// A creep's running effects: one on its speed, one that hurts and one that heals. In each slot the newest wins.
class CreepEffects : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() const override;

    void Init(CreepUnit& creep);
    void ApplyEffect(const CreepEffect& effect);
    /// Runs the effects for one frame.
    void Process();
    /// Ends all but a heal and puts out every particle. The creep's speed stays as it is.
    void DisableAll();

private:
    void ApplySlow(const CreepEffect& effect);
    void ProcessSlow();
    void ProcessDamage();
    void ProcessHeal();
    /// Null for a type that this creep does not show.
    CreepEffectVisuals* VisualsOf(CreepEffectType type);
    void Show(CreepEffectType type, bool on);

    std::vector<CreepEffectVisuals> _visuals;
    Ref<CreepUnit> _creep;
    std::optional<CreepEffect> _slow;
    std::optional<CreepEffect> _dot;
    std::optional<CreepEffect> _heal;
};

}  // namespace Quorvil

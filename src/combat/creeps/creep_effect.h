#pragma once

#include "core/prelude.h"

namespace Quorvil {

enum class CreepEffectType { Slow, Burning, Corrosion, Electricity, Heal };

/// A timed state that a creep can be put in. The creep counts down a copy of its own.
struct CreepEffect {
    void Describe(Fields& fields);

    CreepEffect Clone() const { return *this; }
    /// Takes over the duration and the amount of an effect of the same type.
    void TryRenew(const CreepEffect& other) {
        if (other.Type == Type) *this = other;
    }

    CreepEffectType Type = CreepEffectType::Slow;
    float Duration = 0;  ///< Seconds.
    /// For `Slow` and `Electricity` a factor on speed, which above 1 is a boost; for the rest, hit points a second.
    float Amount = 0;
};

}  // namespace Quorvil

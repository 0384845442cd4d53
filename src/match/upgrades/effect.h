#pragma once

namespace Quorvil {

/// The kinds of value that an upgrade can scale. Whether it raises or lowers one is up to the object that asks.
enum class Effect {
    Damage,
    FireRate,
    Range,
    Health,
    HealthRestore,
    SlowAmount,
    RotateSpeed,
    CooldownReduction,
    CostReduction,
    BurningDuration,
    BuildingSpeed,
    EnergyAmount,
    ShieldDamage,
    Speed,
    MiningSpeed,
    ContainerSize,
    EnergyConsumption,
    Delay,
    Volatility,
    Burning,
    BaseHealth,
};

}  // namespace Quorvil

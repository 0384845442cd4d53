#pragma once

#include "core/prelude.h"

// What the bus carries: `Events::Fire(WaveBonus{.Money = bonus})`. A record lives only while it is dispatched.
namespace Quorvil {

class CreepUnit;
class Dialogue;
class Drop;
class TowerBase;

struct IEvent {};

struct CreepDied final : IEvent {
    CreepUnit* const Creep;
    const Vec3 Position;
    const int Cost;
    const bool WithDrone;  ///< Killed by the player's drone gun.
};

struct CreepReached final : IEvent {
    CreepUnit* const Creep;
};

struct CreepReceivedDamage final : IEvent {
    CreepUnit* const Creep;
};

struct DropPickedUp final : IEvent {
    Quorvil::Drop* const Drop;
};

/// A crate has paid its reward.
struct MoneyModifierDone final : IEvent {
    const Vec3 Position;
    const int Amount;
    const bool Money;  ///< False for skill points.
};

/// The base was hit.
struct ReceivedDamage final : IEvent {
    const int CurrentHealth;
};

/// A wave was started early.
struct WaveBonus final : IEvent {
    const int Money;
};

struct StartWave final : IEvent {
    const int Index;
};

struct StartDialogue final : IEvent {
    Quorvil::Dialogue* const Dialogue;
};

struct TowerBuilt final : IEvent {
    Quorvil::TowerBase* const TowerBase;
};

struct TowerUpgrading final : IEvent {
    Quorvil::TowerBase* const TowerBase;
};

struct TowerUpgraded final : IEvent {
    Quorvil::TowerBase* const TowerBase;
};

struct TowerSold final : IEvent {
    const int TowerId;
    const int Cost;
    const int TowerLevel;
};

struct EnterBuildMode final : IEvent {};
struct EnterFightMode final : IEvent {};
struct InsufficientFunds final : IEvent {};
struct TowerBuilding final : IEvent {};
struct WaveEnded final : IEvent {};

}  // namespace Quorvil

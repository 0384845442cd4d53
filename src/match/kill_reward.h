#pragma once

#include "core/events/event_records.h"
#include "engine/base/maths.h"

namespace Quorvil {

/// The money that a kill pays. One with the drone gun is worth a little more.
inline int KillReward(const CreepDied& death) {
    constexpr float GunFactor = 1.05f;
    return death.WithDrone ? Engine::CeilToInt(static_cast<float>(death.Cost) * GunFactor) : death.Cost;
}

}  // namespace Quorvil

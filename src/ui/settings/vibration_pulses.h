#pragma once

#include "core/prelude.h"

namespace Quorvil {

/// Shakes both controllers six times, in game time, so that the player can try their motors.
Routine VibrationPulses();

}  // namespace Quorvil

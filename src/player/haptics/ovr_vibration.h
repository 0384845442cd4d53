/*
 * Routes the start, the impulse and the stop through SetVibration, so that stopping is just a
 * vibration of zero frequency and zero amplitude.
 */
#pragma once

#include "core/prelude.h"
#include "player/haptics/i_vibration.h"

namespace Quorvil {

/// Vibration of the Touch controllers.
class OVRVibration : public IVibration, public Tracked {
public:
    void SetVibration(float frequency, float amplitude, bool rightHand) override;
    void StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) override;
    void DisableVibration(bool rightHand) override { SetVibration(0, 0, rightHand); }
};

}  // namespace Quorvil

/*
 * Drives the Touch motors through OVRInput. An impulse is an ordinary start plus a real-time timer
 * that silences the same hand, so it ends on time even while game time is slowed.
 */
#include "player/haptics/ovr_vibration.h"

#include "engine/scene/timers.h"
#include "engine/xr/ovr_input.h"

namespace Quorvil {

void OVRVibration::SetVibration(float frequency, float amplitude, bool rightHand) {
    using enum OVRInput::Controller;
    OVRInput::Vibrate(frequency, amplitude, rightHand ? RTouch : LTouch);
}

void OVRVibration::StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) {
    SetVibration(frequency, amplitude, rightHand);
    Timers::AfterReal(this, duration, [this, rightHand] { DisableVibration(rightHand); });
}

}  // namespace Quorvil

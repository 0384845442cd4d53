#pragma once

namespace Quorvil {

/// Shakes a controller. Frequency and amplitude run from 0 to 1.
class IVibration {
public:
    virtual ~IVibration() = default;

    virtual void SetVibration(float frequency, float amplitude, bool rightHand) = 0;
    /// Stops after `duration` seconds of real time, whatever the hand is playing by then.
    virtual void StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) = 0;
    virtual void DisableVibration(bool rightHand) = 0;
};

}  // namespace Quorvil

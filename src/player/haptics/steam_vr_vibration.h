#pragma once

#include "player/haptics/i_vibration.h"

namespace Quorvil {

/// For controllers whose motors the game does not drive.
class SteamVRVibration : public IVibration {
public:
    void SetVibration(float frequency, float amplitude, bool rightHand) override {}
    void StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) override {}
    void DisableVibration(bool rightHand) override {}
};

}  // namespace Quorvil

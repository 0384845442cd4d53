#pragma once

#include "core/prelude.h"
#include "engine/assets/asset.h"
#include "player/hand.h"

namespace Quorvil {

struct VibrationEntry {
    void Describe(Fields& fields);

    Quorvil::Hand Hand = Hand::Both;
    float Duration = 0;  ///< Seconds.
    float Frequency = 0;
    float Amplitude = 0;
};

/// How each event should feel in the hand. Nothing loads one yet: the drone gun has its own values.
class VibrationSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    VibrationEntry Shooting;
    VibrationEntry ReceivedDamage;
    VibrationEntry CrateExplosionDamage;
    VibrationEntry SuperweaponExplosionDamage;
};

}  // namespace Quorvil

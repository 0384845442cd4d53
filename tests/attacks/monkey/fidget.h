#pragma once

#include "attacks/dice.h"
#include "core/prelude.h"
#include "xr_runtime/test_headset.h"

namespace Quorvil::Attacks {

/// Senseless input, on the keys, the mouse and a gamepad, and on the headset if there is one.
class Fidget {
public:
    Fidget(Dice& dice, XrRuntime::TestHeadset* headset) : _dice(dice), _headset(headset) {}

    /// Changes one thing, which stays so: a button, a stick, a pose, or the state of a device.
    void Twitch();
    /// Lets go of everything, stands upright, and has every device working again.
    void Calm();

private:
    void TwitchDesk();
    void TwitchHand(XrRuntime::TestController& hand);
    void TwitchHeadset();
    Vec2 Tilt();
    Quat Turn();

    Dice& _dice;
    XrRuntime::TestHeadset* _headset;
};

}  // namespace Quorvil::Attacks

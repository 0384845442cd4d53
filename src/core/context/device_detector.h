#pragma once

#include "core/prelude.h"

namespace Quorvil {

enum class XRDevice { Invalid, OculusRiftS, OculusRift, OculusQuest, OculusQuest2, Vive, Index };

/// Tells which headset runs the game.
class DeviceDetector : public Tracked {
public:
    /// Everything but the second generation counts as the first, the flat screen too.
    XRDevice GetDevice() const;
    XRDevice CurrentDevice() const { return GetDevice(); }

    bool IsHmdOn() const { return _onHead; }
    void SetHmdOn(bool onHead);

    Command<XRDevice> DeviceConnected;
    Command<> HmdOnHead;
    Command<> HmdOffHead;

private:
    bool _onHead = false;
};

}  // namespace Quorvil

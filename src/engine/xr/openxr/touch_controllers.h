#pragma once

#include "engine/xr/openxr/connection.h"

namespace Engine::OpenXr {

/// The actions through which both controllers are read and shaken. A runtime maps other controllers onto them.
class TouchControllers {
public:
    TouchControllers(const Connection& connection, XrSession session);

    /// Leaves the controls as they are when the runtime withholds input.
    void Read(XrSpace floor, XrTime time, HeadsetState& state) const;
    void Vibrate(HandSide hand, float amplitude, float hertz, float seconds) const;

private:
    struct Hand {
        XrPath Path = XR_NULL_PATH;
        OwnedSpace Aim;
        OwnedSpace Grip;
    };

    void CreateActions(const Connection& connection);
    void ReadControls(XrPath hand, ControllerControls& controls) const;

    XrSession _session;
    Owned<XrActionSet, xrDestroyActionSet> _set;  ///< Owns the actions.
    XrAction _aimPose{};
    XrAction _gripPose{};
    XrAction _trigger{};
    XrAction _grip{};
    XrAction _stick{};
    XrAction _vibration{};
    std::vector<XrAction> _switches;
    std::array<Hand, BothHands.size()> _hands;
};

}  // namespace Engine::OpenXr

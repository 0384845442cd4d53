#pragma once

#include <string>
#include <vector>

#include "engine/xr/headset_state.h"

namespace Engine {

/// A headset with two controllers. Only `XR` calls it: `Connect`, then `Start`, then the rest once both have
/// succeeded. Nothing throws. A headset that fails later reports itself lost and tries to come back by itself.
class Headset {
public:
    virtual ~Headset() = default;

    /// Looks for a runtime and its headset. Finding none is no error.
    virtual bool Connect() = 0;
    /// Opens a session. After a failure the headset is disconnected again.
    virtual bool Start() = 0;
    virtual std::string SystemName() const = 0;

    /// Waits until the next frame is due and reads the wearer. A frame that is still open is ended without a picture.
    virtual HeadsetState BeginFrame() = 0;
    /// If a picture is wanted, draws the main camera's view for both eyes and mirrors it in the window.
    virtual void EndFrame() = 0;

    /// Replaces what that hand is playing; an amplitude of 0 stops it. With 0 hertz the controller chooses.
    virtual void Vibrate(HandSide hand, float amplitude, float hertz, float seconds) = 0;

    // Not every headset has these.
    virtual void SetFoveation(FoveationLevel level, bool dynamic) {}
    virtual std::vector<float> RefreshRates() const { return {}; }
    virtual float RefreshRate() const { return 0; }
    virtual bool RequestRefreshRate(float hertz) { return false; }
};

}  // namespace Engine

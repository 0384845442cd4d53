#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/xr/headset_state.h"

namespace Engine {

class Headset;

enum class HeadsetModel { None, Other, Quest, Quest2 };

/// The world's headset. All of it is safe to call without one: nothing is then focused, worn or signalled.
class XR {
public:
    /// Gives the world a headset for `Connect` to try.
    static void Attach(std::unique_ptr<Headset> headset);

    /// Looks for a runtime and a headset, and tells whether it found them.
    static bool Connect();
    static bool IsConnected();
    /// Opens the session. From then on each frame waits for the headset and reads it, in its input phase.
    /// A failure leaves it disconnected.
    static bool Start();
    /// True from a successful start onwards, even while the headset is lost.
    static bool IsActive();

    /// For the main loop, after each step while the headset is active, in place of drawing to the window and
    /// presenting it. The headset paces the frames, so the loop must not.
    static void DrawFrame();
    /// The time between the last two frames as the wearer sees them, which is steadier than the clock's; 0 if unknown.
    static float FrameSeconds() { return State().FrameSeconds; }

    static const HeadsetState& State();
    /// The last frame's, for telling what has changed.
    static const HeadsetState& PreviousState();
    /// Raised in each frame as soon as the state has been read.
    static Signal<>& Updated();

    static bool HasInputFocus() { return State().HasInputFocus; }
    static bool IsMounted() { return State().IsMounted; }
    static Signal<>& Mounted();
    static Signal<>& Unmounted();

    /// When the runtime asks the game to leave, the world is asked to quit, just as if its window had been closed.
    static bool IsExitRequested() { return State().IsExitRequested; }
    /// A lost headset is neither worn nor focused, until it comes back.
    static bool IsSessionLost() { return State().IsLost; }

    static HeadsetModel Model();

    /// Cheap to repeat every frame.
    static void SetFoveation(FoveationLevel level, bool dynamic);
    /// In hertz. Empty and 0 when the headset does not tell.
    static std::vector<float> RefreshRates();
    static float RefreshRate();
    static bool RequestRefreshRate(float hertz);

    /// Replaces what that hand is playing; an amplitude of 0 stops it. With 0 hertz the controller chooses.
    static void Vibrate(HandSide hand, float amplitude, float hertz, float seconds);
};

}  // namespace Engine

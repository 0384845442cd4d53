#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/xr/headset_state.h"

namespace Engine {

class Headset;

enum class SystemHeadset { None = 0, Other = 1, Quest = 8, Quest2 = 9 };

/// The world's headset. All of it is safe to call without one: nothing is then focused, worn or signalled.
class XR {
public:
    /// Gives the world a headset for `InitializeLoader` to try.
    static void Attach(std::unique_ptr<Headset> headset);

    /// Looks for a runtime and a headset, and tells whether the loader is now active.
    static bool InitializeLoader();
    static bool IsLoaderActive();
    /// Opens the session. From then on each frame waits for the headset and reads it, in its input phase.
    /// A failure leaves the loader inactive.
    static bool StartSubsystems();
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

    static SystemHeadset GetSystemHeadsetType();

    /// Cheap to repeat every frame.
    static void SetFoveation(FoveationLevel level, bool dynamic);
    /// In hertz. Empty and 0 when the headset does not tell.
    static std::vector<float> AvailableRefreshRates();
    static float RefreshRate();
    static bool TrySetRefreshRate(float hertz);

    /// Replaces what that hand is playing; an amplitude of 0 stops it. With 0 hertz the controller chooses.
    static void Vibrate(XRNode hand, float amplitude, float hertz, float seconds);
};

}  // namespace Engine

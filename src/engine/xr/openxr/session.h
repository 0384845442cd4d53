#pragma once

#include <functional>

#include "engine/platform/display.h"
#include "engine/xr/openxr/display_tuning.h"
#include "engine/xr/openxr/touch_controllers.h"

namespace Engine::OpenXr {

/// One session, from its creation to its end or loss. After any `Failure` it is good only for destroying.
class Session {
public:
    /// Is given both eyes, with their poses relative to the head, and fills their targets.
    using Painter = std::function<void(std::span<View> eyes)>;

    Session(const Connection& connection, const GlxHandles& window);

    /// Follows the runtime's events and, while it is running, waits for a frame and reads the wearer into `state`.
    void BeginFrame(HeadsetState& state);
    /// Calls `paint`, if given, when the runtime wants a picture.
    void EndFrame(const Painter& paint);
    /// While it is not, nothing paces the frames.
    bool IsRunning() const { return _isRunning; }

    const TouchControllers& Controllers() const { return _controllers; }
    DisplayTuning& Tuning() { return _tuning; }

private:
    struct Handle : Owned<XrSession, xrDestroySession> {
        Handle(const Connection& connection, const GlxHandles& window);
    };
    using Eyes = std::array<XrCompositionLayerProjectionView, EyeCount>;

    void CreateSpaces();
    void PollEvents();
    void Enter(XrSessionState state);
    float WaitForFrame();
    bool LocateEyes(Eyes& eyes) const;
    void Paint(const Eyes& eyes, const Painter& paint);

    const Connection& _connection;
    GlxHandles _window;
    Handle _session;
    OwnedSpace _floorSpace;
    OwnedSpace _headSpace;
    std::array<EyeSwapchain, EyeCount> _swapchains;
    TouchControllers _controllers;
    DisplayTuning _tuning;
    XrEnvironmentBlendMode _blendMode = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;

    XrSessionState _state = XR_SESSION_STATE_UNKNOWN;
    XrFrameState _frame{XR_TYPE_FRAME_STATE};
    TrackedPose _head;
    bool _isRunning = false;
    bool _isFrameOpen = false;
};

}  // namespace Engine::OpenXr

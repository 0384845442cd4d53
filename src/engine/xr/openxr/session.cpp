/*
 * Runs an OpenXR session frame by frame: it follows the session's state, waits for the runtime's
 * timing, reads the head and controllers, and submits what the painter draws. BeginFrame and
 * EndFrame form a pair around the game's own work, and share the predicted display time, so that
 * poses and picture are meant for the same moment. Poses are measured from the floor space, and
 * the eyes are made relative to the head just before painting. The window's context is reclaimed
 * after the groups of runtime calls that may have changed it.
 */
#include "engine/xr/openxr/session.h"

#include <algorithm>

#include "engine/xr/openxr/graphics_binding.h"

namespace Engine::OpenXr {
namespace {

// What is assumed where the runtime does not know.
constexpr float TypicalEyeHeight = 1.65f;
// In metres. LocateEyes puts each eye half of it, 0.0315, from the middle of the head.
constexpr float TypicalEyeDistance = 0.063f;

}  // namespace

Session::Handle::Handle(const Connection& connection, const GlxHandles& window) {
    CreateGlxSession(connection, window, Out());
}

// The order of the members matters: the swapchains, controllers and tuning need a live session
// when they are built. Destruction runs in reverse, so the swapchains and spaces go before the
// session.
Session::Session(const Connection& connection, const GlxHandles& window)
    : _connection(connection),
      _window(window),
      _session(connection, window),
      _swapchains{EyeSwapchain(connection, _session, 0), EyeSwapchain(connection, _session, 1)},
      _controllers(connection, _session),
      _tuning(connection, _session, _swapchains),
      _head{.Position = {0, TypicalEyeHeight, 0}} {
    CreateSpaces();
    const auto modes = List("list the blend modes", _blendMode, xrEnumerateEnvironmentBlendModes, connection.Instance(),
                            connection.System(), Stereo);
    // Opaque is kept if it is offered. Otherwise the first mode is taken, as runtimes list them by
    // preference.
    if (!modes.empty() && std::ranges::count(modes, _blendMode) == 0) _blendMode = modes.front();
    ReclaimContext(_window);
}

void Session::CreateSpaces() {
    XrReferenceSpaceCreateInfo info{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr, XR_REFERENCE_SPACE_TYPE_VIEW,
                                    IdentityPose};
    Check(xrCreateReferenceSpace(_session, &info, _headSpace.Out()), "track the head");

    info.referenceSpaceType = XR_REFERENCE_SPACE_TYPE_STAGE;
    // The explicit conversion is needed because List takes its arguments by value, and the owning
    // handle cannot be copied.
    const auto offered =
        List("list the spaces", info.referenceSpaceType, xrEnumerateReferenceSpaces, XrSession(_session));
    if (std::ranges::count(offered, info.referenceSpaceType) == 0) {
        // Every runtime has this one, around the place where the head started.
        info.referenceSpaceType = XR_REFERENCE_SPACE_TYPE_LOCAL;
        // Moves the origin from the starting head down to the assumed floor, so a head that has
        // not moved is at a height of 1.65, as it would be above a real stage.
        info.poseInReferenceSpace.position.y = -TypicalEyeHeight;
    }
    Check(xrCreateReferenceSpace(_session, &info, _floorSpace.Out()), "find the floor");
}

void Session::BeginFrame(HeadsetState& state) {
    // Closes a frame that was begun but never ended, without a picture. This comes before the
    // events, because one of them may end the session, and a frame cannot be ended after that.
    EndFrame({});
    PollEvents();
    state.HasInputFocus = _state == XR_SESSION_STATE_FOCUSED;
    state.IsMounted = state.HasInputFocus || _state == XR_SESSION_STATE_VISIBLE;
    state.IsExitRequested = _state == XR_SESSION_STATE_EXITING;
    // The flags above are up to date even now, but the frame time and the poses in the state are
    // left as they were.
    if (!_isRunning) return;

    state.FrameSeconds = WaitForFrame();
    Locate(_headSpace, _floorSpace, _frame.predictedDisplayTime, _head);
    // Until an orientation has been known once, the caller's own head pose stands.
    if (_head.IsKnown) state.Head = _head;
    _controllers.Read(_floorSpace, _frame.predictedDisplayTime, state);
}

void Session::PollEvents() {
    while (true) {
        // Made anew for each event, because the runtime overwrites the type that it expects to
        // find here.
        XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
        const XrResult result = xrPollEvent(_connection.Instance(), &event);
        Check(result, "hear from the runtime");
        // An empty queue is a success code, so it passes Check and ends the loop here.
        if (result == XR_EVENT_UNAVAILABLE) return;

        if (event.type == XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING) throw Failure("The OpenXR runtime is going away");
        if (event.type == XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED) {
            Enter(reinterpret_cast<const XrEventDataSessionStateChanged*>(&event)->state);
        }
    }
}

void Session::Enter(XrSessionState state) {
    _state = state;
    if (state == XR_SESSION_STATE_LOSS_PENDING) throw Failure("The headset was disconnected");
    // The runtime decides when a session begins and ends: READY must be answered with a begin and
    // STOPPING with an end. States such as VISIBLE and FOCUSED are only recorded.
    if (state == XR_SESSION_STATE_READY) {
        const XrSessionBeginInfo info{XR_TYPE_SESSION_BEGIN_INFO, nullptr, Stereo};
        Check(xrBeginSession(_session, &info), "begin the session");
        _isRunning = true;
        // Zero marks that there is no earlier frame, so that the pause before this session began
        // is not counted as frame time.
        _frame.predictedDisplayTime = 0;
    } else if (state == XR_SESSION_STATE_STOPPING) {
        Check(xrEndSession(_session), "end the session");
        _isRunning = false;
    } else if (state == XR_SESSION_STATE_EXITING) {
        _isRunning = false;
    }
}

float Session::WaitForFrame() {
    // Read before the wait, which overwrites it.
    const XrTime last = _frame.predictedDisplayTime;
    const XrFrameWaitInfo wait{XR_TYPE_FRAME_WAIT_INFO};
    Check(xrWaitFrame(_session, &wait, &_frame), "wait for a frame");
    const XrFrameBeginInfo begin{XR_TYPE_FRAME_BEGIN_INFO};
    Check(xrBeginFrame(_session, &begin), "begin a frame");
    _isFrameOpen = true;
    ReclaimContext(_window);

    // At 90 Hz the first frame gives the period, 11,111,111 ns or about 0.011 s. If a later frame
    // is shown two periods after the last, it gives about 0.022 s.
    const XrDuration elapsed = last == 0 ? _frame.predictedDisplayPeriod : _frame.predictedDisplayTime - last;
    return static_cast<float>(elapsed / NanosecondsPerSecond);
}

void Session::EndFrame(const Painter& paint) {
    if (!_isFrameOpen) return;
    // Cleared before anything below can throw, so the same frame is never ended twice.
    _isFrameOpen = false;

    Eyes eyes{};
    // The eyes are located only if there is a painter and the runtime wants a picture. A frame
    // without one must still be ended, with no layers.
    const bool hasPicture = paint && _frame.shouldRender && LocateEyes(eyes);
    if (hasPicture) Paint(eyes, paint);

    // The layer points into the eyes, which hold the very poses that were painted with, so the
    // compositor can correct for later head movement.
    const XrCompositionLayerProjection layer{.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION,
                                             .space = _floorSpace,
                                             .viewCount = EyeCount,
                                             .views = eyes.data()};
    const auto* layers = reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
    const XrFrameEndInfo info{
        .type = XR_TYPE_FRAME_END_INFO,
        .displayTime = _frame.predictedDisplayTime,
        .environmentBlendMode = _blendMode,
        .layerCount = hasPicture ? 1u : 0u,
        .layers = hasPicture ? &layers : nullptr,
    };
    Check(xrEndFrame(_session, &info), "end a frame");
    ReclaimContext(_window);
}

// Asked for just before drawing, when the prediction is at its best.
bool Session::LocateEyes(Eyes& eyes) const {
    const XrViewLocateInfo info{XR_TYPE_VIEW_LOCATE_INFO, nullptr, Stereo, _frame.predictedDisplayTime, _floorSpace};
    XrViewState known{XR_TYPE_VIEW_STATE};
    XrView views[EyeCount] = {{XR_TYPE_VIEW}, {XR_TYPE_VIEW}};
    uint32_t count = 0;
    Check(xrLocateViews(_session, &info, &known, EyeCount, &count, views), "find the eyes");
    // Without an orientation there is nothing sensible to draw, so the frame goes out empty.
    if (!(known.viewStateFlags & XR_VIEW_STATE_ORIENTATION_VALID_BIT)) return false;

    for (int i = 0; i < EyeCount; ++i) {
        if (!(known.viewStateFlags & XR_VIEW_STATE_POSITION_VALID_BIT)) {
            // The head's last position stands in for the missing one. The left eye goes 0.0315 to
            // the left of it and the right eye as far to the right, turned with the head.
            const Vec3 offset = Vectors::Right * (i == 0 ? -TypicalEyeDistance : TypicalEyeDistance) / 2.0f;
            views[i].pose.position = ToXr(_head.Position + _head.Rotation * offset);
        }
        eyes[i] = {XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW, nullptr, views[i].pose, views[i].fov,
                   _swapchains[i].WholeImage()};
    }
    return true;
}

void Session::Paint(const Eyes& eyes, const Painter& paint) {
    const Quat toHead = glm::inverse(_head.Rotation);
    std::array<View, EyeCount> views;
    for (int i = 0; i < EyeCount; ++i) {
        const XrFovf& fov = eyes[i].fov;
        // A head at height 1.65 that looks straight ahead, with an eye at (0.0315, 1.65, 0), gives
        // (0.0315, 0, 0).
        views[i].Position = toHead * (FromXr(eyes[i].pose.position) - _head.Position);
        views[i].Rotation = toHead * FromXr(eyes[i].pose.orientation);
        // The signs are kept: an angle of 45 degrees to the left is negative in OpenXR and gives
        // -1.
        views[i].Tangents = {std::tan(fov.angleLeft), std::tan(fov.angleRight), std::tan(fov.angleDown),
                             std::tan(fov.angleUp)};
        views[i].Target = _swapchains[i].Acquire();
    }
    ReclaimContext(_window);
    paint(views);
    // Must come before the frame is ended, as the compositor shows the image released last.
    for (EyeSwapchain& swapchain : _swapchains) swapchain.Release();
}

}  // namespace Engine::OpenXr

/*
 * Makes deliberate mistakes in raw OpenXR calls and checks that each one is refused with the right
 * error code. The fixture opens a hidden window, connects to the simulated headset and creates an
 * action set, while BeginSession adds a running session for the tests that need one. Frames go
 * through wait, begin, acquire, release and end, and the tests break that order or the data on
 * purpose.
 */
#include <gmock/gmock.h>

#include "engine/xr/openxr/eye_swapchain.h"
#include "engine/xr/openxr/graphics_binding.h"
#include "xr_runtime/test_headset.h"

// The other headset tests mean something only if the test runtime and the validation layer do notice mistakes.
namespace Engine::OpenXr {
namespace {

// Members are destroyed from last to first, so the session and the action set go before the
// connection they were made from, and that goes before the headset.
class StrictRuntime : public testing::Test {
protected:
    StrictRuntime() {
        const XrActionSetCreateInfo set{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "set", "Set"};
        Check(xrCreateActionSet(_connection.Instance(), &set, _set.Out()), "create a set");
    }

    void BeginSession() {
        CreateGlxSession(_connection, _display->NativeHandles().value(), _session.Out());
        XrEventDataBuffer event;
        do {
            // Set again for each call, since xrPollEvent overwrites the buffer and needs the type
            // on entry. The queue is emptied because a session may begin only after the runtime
            // has announced that it is ready.
            event = {XR_TYPE_EVENT_DATA_BUFFER};
        } while (xrPollEvent(_connection.Instance(), &event) == XR_SUCCESS);
        const XrSessionBeginInfo begin{XR_TYPE_SESSION_BEGIN_INFO, nullptr, Stereo};
        Check(xrBeginSession(_session, &begin), "begin");
    }

    std::unique_ptr<Display> _display = Display::Open({.FullScreen = false, .Width = 64, .Height = 64, .Hidden = true});
    XrRuntime::TestHeadset _headset;
    Connection _connection;
    Owned<XrActionSet, xrDestroyActionSet> _set;
    Owned<XrSession, xrDestroySession> _session;
};

TEST_F(StrictRuntime, RefusesMistakesInSettingUp) {
    // Laid out like the OpenGL Xlib binding: type, next, then the handles. It is built by hand so
    // that the session is asked for without the query of the graphics requirements that must come
    // first.
    const struct {
        XrStructureType Type = XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR;
        const void* Next = nullptr;
        GlxHandles Handles;
    } window{.Handles = _display->NativeHandles().value()};
    const XrSessionCreateInfo session{XR_TYPE_SESSION_CREATE_INFO, &window, 0, _connection.System()};
    EXPECT_EQ(xrCreateSession(_connection.Instance(), &session, _session.Out()),
              XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING);

    const XrActionCreateInfo action{
        XR_TYPE_ACTION_CREATE_INFO, nullptr, "jump", XR_ACTION_TYPE_BOOLEAN_INPUT, 0, nullptr, "Jump"};
    // On this controller A belongs to the right hand; the left has X and Y.
    XrActionSuggestedBinding binding{.binding = _connection.Path("/user/hand/left/input/a/click")};
    Check(xrCreateAction(_set, &action, &binding.action), "create an action");
    const XrInteractionProfileSuggestedBinding suggestion{
        XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING, nullptr,
        _connection.Path("/interaction_profiles/oculus/touch_controller"), 1, &binding};
    EXPECT_EQ(xrSuggestInteractionProfileBindings(_connection.Instance(), &suggestion), XR_ERROR_PATH_UNSUPPORTED);

    // The refused call above made no session, so this is the first. The action set is never
    // attached to it, which is the mistake in the sync below.
    BeginSession();
    const XrActiveActionSet active{_set};
    const XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
    EXPECT_EQ(xrSyncActions(_session, &sync), XR_ERROR_ACTIONSET_NOT_ATTACHED);
}

TEST_F(StrictRuntime, RefusesMistakesInAFrame) {
    BeginSession();
    OwnedSpace space;
    const XrReferenceSpaceCreateInfo stage{XR_TYPE_REFERENCE_SPACE_CREATE_INFO, nullptr, XR_REFERENCE_SPACE_TYPE_STAGE,
                                           IdentityPose};
    Check(xrCreateReferenceSpace(_session, &stage, space.Out()), "create a space");
    EyeSwapchain swapchain(_connection, _session, 0);
    XrFrameState frame{XR_TYPE_FRAME_STATE};
    Check(xrWaitFrame(_session, nullptr, &frame), "wait");

    // Ends the frame with one layer that shows the same view to both eyes. A caller can spoil the
    // pose or the width, and the defaults are valid.
    const auto end = [&](XrPosef pose = IdentityPose, int extraWidth = 0) {
        XrCompositionLayerProjectionView view{
            XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW, nullptr, pose, {-1, 1, 1, -1}, swapchain.WholeImage()};
        view.subImage.imageRect.extent.width += extraWidth;
        const XrCompositionLayerProjectionView views[] = {view, view};
        const XrCompositionLayerProjection layer{XR_TYPE_COMPOSITION_LAYER_PROJECTION, nullptr, 0, space, 2, views};
        const auto* layers = reinterpret_cast<const XrCompositionLayerBaseHeader*>(&layer);
        const XrFrameEndInfo info{XR_TYPE_FRAME_END_INFO,           nullptr, frame.predictedDisplayTime,
                                  XR_ENVIRONMENT_BLEND_MODE_OPAQUE, 1,       &layers};
        return xrEndFrame(_session, &info);
    };
    // The frame was waited for but not begun.
    EXPECT_EQ(end(), XR_ERROR_CALL_ORDER_INVALID);
    Check(xrBeginFrame(_session, nullptr), "begin");
    swapchain.Acquire();
    // The image is still acquired, and a layer may only show a released one.
    EXPECT_EQ(end(), XR_ERROR_LAYER_INVALID);
    swapchain.Release();
    EXPECT_EQ(end(IdentityPose, 1), XR_ERROR_SWAPCHAIN_RECT_INVALID);
    // A rotation must have length 1, and this one has 0.9.
    EXPECT_EQ(end({{0, 0, 0, 0.9f}}), XR_ERROR_POSE_INVALID);
    // A refused end leaves the frame open, so the same frame can still be ended properly. The four
    // refusals before it account for the four complaints.
    EXPECT_EQ(end(), XR_SUCCESS);
    EXPECT_EQ(_headset.Complaints().size(), 4u);
}

TEST_F(StrictRuntime, ReportsWhatTheValidationLayerSays) {
    // The structure carries the type of a view where that of system properties belongs.
    XrSystemProperties mislabelled{XR_TYPE_VIEW};
    EXPECT_EQ(xrGetSystemProperties(_connection.Instance(), _connection.System(), &mislabelled),
              XR_ERROR_VALIDATION_FAILURE);
    EXPECT_THAT(_headset.Complaints(), testing::Contains(testing::StartsWith("[VALID_ERROR")));
}

}  // namespace
}  // namespace Engine::OpenXr

/*
 * Runs the frame loop, in which each frame passes through WaitFrame, BeginFrame and EndFrame in
 * that order. Two flags on the session keep the order: a wait sets IsFrameWaited, the begin trades
 * it for IsFrameBegun, and the end clears that. WaitFrame also advances the session's clock, and
 * EndFrame accepts only the time it produced. The layers handed to EndFrame are checked view by
 * view and read back into the device's eye images.
 */
#include <span>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

XrResult CheckRunning(const Session& session) {
    // Returned without Refuse, because a lost session is not the application's mistake.
    if (IsLost(session)) return XR_ERROR_SESSION_LOST;
    if (!Device().IsSessionRunning) return Refuse(XR_ERROR_SESSION_NOT_RUNNING, "A frame outside a running session");
    return XR_SUCCESS;
}

XrResult CheckView(const XrCompositionLayerProjectionView& view) {
    const auto& swapchain = As<Swapchain>(view.subImage.swapchain);
    const auto& [offset, extent] = view.subImage.imageRect;
    // ReadImage takes the image released last, so there must be one, and none may still be
    // acquired.
    if (!swapchain.Released || !swapchain.Acquired.empty()) {
        return Refuse(XR_ERROR_LAYER_INVALID, "A layer with an unreleased image");
    }
    // The rectangle may touch the far edge: in an image 1000 wide, offset 500 with width 500
    // passes and width 501 does not.
    if (offset.x < 0 || offset.y < 0 || extent.width <= 0 || extent.height <= 0 ||
        offset.x + extent.width > swapchain.Width || offset.y + extent.height > swapchain.Height) {
        return Refuse(XR_ERROR_SWAPCHAIN_RECT_INVALID, "A rectangle outside its image");
    }
    if (!IsUnit(view.pose.orientation))
        return Refuse(XR_ERROR_POSE_INVALID, "A view's quaternion is not of unit length");
    return XR_SUCCESS;
}

XrResult Show(const XrCompositionLayerBaseHeader& header) {
    const auto& layer = reinterpret_cast<const XrCompositionLayerProjection&>(header);
    // The type is tested first, so viewCount is read only from a real projection layer.
    if (header.type != XR_TYPE_COMPOSITION_LAYER_PROJECTION || layer.viewCount != 2) {
        return Refuse(XR_ERROR_LAYER_INVALID, "A layer that is not a stereo projection");
    }
    for (size_t eye = 0; eye < layer.viewCount; ++eye) {
        if (const XrResult result = CheckView(layer.views[eye]); XR_FAILED(result)) return result;
        const XrSwapchainSubImage& image = layer.views[eye].subImage;
        Device().Eyes[eye] = ReadImage(As<Swapchain>(image.swapchain), image.imageRect);
    }
    ++Device().FramesDrawn;
    // Stops at zero, so frames shown beyond the number asked for do not push the count below it.
    Device().FramesToDraw = std::max(Device().FramesToDraw - 1, 0);
    return XR_SUCCESS;
}

XrResult WaitFrame(XrSession handle, const XrFrameWaitInfo* info, XrFrameState* state) {
    auto& session = As<Session>(handle);
    if (const XrResult result = CheckRunning(session); XR_FAILED(result)) return result;
    if (session.IsFrameWaited) return Refuse(XR_ERROR_CALL_ORDER_INVALID, "A second wait, which would never return");

    session.IsFrameWaited = true;
    // In whole nanoseconds: 72 Hz gives 13,888,888. The rate is read at each wait, so a change
    // applies from the next frame.
    state->predictedDisplayPeriod = static_cast<XrDuration>(1e9 / Device().RefreshRate);
    // The clock is simulated. From its start at 1,000,000,000 the first wait at 72 Hz moves it to
    // 1,013,888,888.
    state->predictedDisplayTime = session.DisplayTime += state->predictedDisplayPeriod;
    const bool isVisible = session.State == XR_SESSION_STATE_VISIBLE || session.State == XR_SESSION_STATE_FOCUSED;
    state->shouldRender = isVisible && Device().FramesToDraw > 0;

    for (int hand : {0, 1}) {
        // At 72 Hz a vibration of 20 ms lasts through the next wait, 13.9 ms on, and is stopped by
        // the one after, at 27.8 ms.
        if (session.DisplayTime > session.VibrationEnds[hand]) Controller(hand).Vibration = 0;
    }
    return XR_SUCCESS;
}

XrResult BeginFrame(XrSession handle, const XrFrameBeginInfo* info) {
    auto& session = As<Session>(handle);
    if (const XrResult result = CheckRunning(session); XR_FAILED(result)) return result;
    if (!session.IsFrameWaited) return Refuse(XR_ERROR_CALL_ORDER_INVALID, "A frame begun without a wait");
    session.IsFrameWaited = false;
    // XR_FRAME_DISCARDED is a success code. IsFrameBegun stays set, so the new frame replaces the
    // abandoned one and can be ended normally.
    if (session.IsFrameBegun) return Refuse(XR_FRAME_DISCARDED, "A frame begun and never ended");
    session.IsFrameBegun = true;
    return XR_SUCCESS;
}

XrResult EndFrame(XrSession handle, const XrFrameEndInfo* info) {
    auto& session = As<Session>(handle);
    if (const XrResult result = CheckRunning(session); XR_FAILED(result)) return result;
    if (!session.IsFrameBegun) return Refuse(XR_ERROR_CALL_ORDER_INVALID, "A frame ended but not begun");
    if (info->displayTime != session.DisplayTime) return Refuse(XR_ERROR_TIME_INVALID, "A frame for another time");
    if (info->environmentBlendMode != XR_ENVIRONMENT_BLEND_MODE_OPAQUE) {
        return Refuse(XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED, "A blend mode that was not offered");
    }
    // A frame without layers is valid: it counts as ended but not as drawn.
    for (const XrCompositionLayerBaseHeader* layer : std::span(info->layers, info->layerCount)) {
        if (const XrResult result = Show(*layer); XR_FAILED(result)) return result;
    }
    session.IsFrameBegun = false;
    session.HasEndedFrame = true;
    ++Device().FramesEnded;
    return XR_SUCCESS;
}

}  // namespace

FunctionTable FrameFunctions() {
    return {XR_FUNCTION(WaitFrame), XR_FUNCTION(BeginFrame), XR_FUNCTION(EndFrame)};
}

}  // namespace XrRuntime

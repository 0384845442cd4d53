/*
 * Runs the life of the one session an instance can hold and reports its changes of state. Apart
 * from PollEvent, the functions only set up the session or set flags on it and on the device;
 * NextState turns these into the state that should follow, and PollEvent takes that step and
 * announces it. So a begin, end or exit request shows in the state only at a later poll, and a
 * change of several states takes as many polls.
 */
#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

/// One step along the standard's state diagram, towards what the wearer wants.
XrSessionState NextState(const Session& session) {
    // Each flag narrows the one before: an exit counts as a stop, a stop rules out showing, and
    // focus needs showing. A sleeping headset therefore shows nothing even while it is worn.
    const TestHeadset& device = Device();
    const bool exits = device.WantsExit || session.IsExitRequested;
    const bool stops = exits || device.IsAsleep;
    const bool shows = !stops && device.IsWorn;
    const bool focuses = shows && !device.IsSystemMenuOpen;
    const XrSessionState same = session.State;

    // Loss comes before the switch, so it overrides whatever state the session is in.
    if (IsLost(session)) return XR_SESSION_STATE_LOSS_PENDING;
    switch (session.State) {
        case XR_SESSION_STATE_UNKNOWN: return XR_SESSION_STATE_IDLE;
        // Exits must be tested before stops, which it implies. The other way round, an exiting
        // session would stay idle.
        case XR_SESSION_STATE_IDLE: return exits ? XR_SESSION_STATE_EXITING : stops ? same : XR_SESSION_STATE_READY;
        case XR_SESSION_STATE_READY:
            // The session's own exit request gets past READY without a frame, so it can reach
            // STOPPING.
            return session.HasEndedFrame || session.IsExitRequested ? XR_SESSION_STATE_SYNCHRONIZED : same;
        case XR_SESSION_STATE_SYNCHRONIZED:
            return stops ? XR_SESSION_STATE_STOPPING : shows ? XR_SESSION_STATE_VISIBLE : same;
        case XR_SESSION_STATE_VISIBLE:
            return focuses ? XR_SESSION_STATE_FOCUSED : shows ? same : XR_SESSION_STATE_SYNCHRONIZED;
        // Stopping from here takes three polls: VISIBLE, SYNCHRONIZED, then STOPPING.
        case XR_SESSION_STATE_FOCUSED: return focuses ? same : XR_SESSION_STATE_VISIBLE;
        // EndSession clears this flag. From IDLE the session can then become ready again or exit.
        case XR_SESSION_STATE_STOPPING: return device.IsSessionRunning ? same : XR_SESSION_STATE_IDLE;
        default: return same;
    }
}

XrResult PollEvent(XrInstance instance, XrEventDataBuffer* buffer) {
    auto& session = As<Instance>(instance).OnlySession;
    if (!session || NextState(*session) == session->State) return XR_EVENT_UNAVAILABLE;

    session->State = NextState(*session);
    auto& event = *reinterpret_cast<XrEventDataSessionStateChanged*>(buffer);
    // The assignment clears the remaining fields too, so the handle has to be filled in after it.
    event = {.type = XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, .state = session->State, .time = session->DisplayTime};
    return HandOut(*session, &event.session);
}

XrResult CreateSession(XrInstance handle, const XrSessionCreateInfo* info, XrSession* session) {
    auto& instance = As<Instance>(handle);
    if (!instance.WasAskedForGraphicsRequirements) {
        return Refuse(XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING, "A session before the graphics requirements");
    }
    const auto* binding = static_cast<const XrGraphicsBindingOpenGLXlibKHR*>(info->next);
    // Just the first structure of the chain is looked at, and its context must be current on the
    // calling thread.
    if (!binding || binding->type != XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR || !binding->xDisplay ||
        !binding->visualid || !binding->glxFBConfig || !binding->glxDrawable ||
        binding->glxContext != glXGetCurrentContext()) {
        return Refuse(XR_ERROR_GRAPHICS_DEVICE_INVALID, "An incomplete graphics binding");
    }
    if (instance.OnlySession) return Refuse(XR_ERROR_LIMIT_REACHED, "A second session");
    // This plays a failing runtime and no mistake of the caller, so it adds nothing to Refusals.
    if (Device().Hardware.RefusesSessions) return XR_ERROR_INITIALIZATION_FAILED;
    return HandOut(instance.OnlySession.emplace(Session{&instance}), session);
}

XrResult DestroySession(XrSession handle) {
    auto& session = As<Session>(handle);
    // The texture names are lost with the session, so the textures go first. After the reset the
    // reference is dead.
    for (const Swapchain& swapchain : session.Swapchains) {
        glDeleteTextures(static_cast<GLsizei>(swapchain.Images.size()), swapchain.Images.data());
    }
    session.Owner->OnlySession.reset();
    Device().IsSessionRunning = false;
    Device().Left.Vibration = Device().Right.Vibration = 0;
    return XR_SUCCESS;
}

XrResult BeginSession(XrSession handle, const XrSessionBeginInfo* info) {
    // The state stays READY after a begin until a frame has ended, so the state check alone would
    // let a second begin through.
    if (Device().IsSessionRunning) return Refuse(XR_ERROR_SESSION_RUNNING, "A session begun twice");
    if (As<Session>(handle).State != XR_SESSION_STATE_READY) {
        return Refuse(XR_ERROR_SESSION_NOT_READY, "A session begun before it was ready");
    }
    Device().IsSessionRunning = true;
    return XR_SUCCESS;
}

XrResult EndSession(XrSession handle) {
    auto& session = As<Session>(handle);
    if (session.State != XR_SESSION_STATE_STOPPING) {
        return Refuse(XR_ERROR_SESSION_NOT_STOPPING, "A session ended that was not stopping");
    }
    // With HasEndedFrame cleared, a session begun again needs a new frame before it leaves READY.
    Device().IsSessionRunning = session.HasEndedFrame = session.IsFrameWaited = session.IsFrameBegun = false;
    return XR_SUCCESS;
}

XrResult RequestExitSession(XrSession handle) {
    if (!Device().IsSessionRunning) return Refuse(XR_ERROR_SESSION_NOT_RUNNING, "An exit from a stopped session");
    As<Session>(handle).IsExitRequested = true;
    return XR_SUCCESS;
}

}  // namespace

FunctionTable SessionFunctions() {
    return {XR_FUNCTION(PollEvent),    XR_FUNCTION(CreateSession), XR_FUNCTION(DestroySession),
            XR_FUNCTION(BeginSession), XR_FUNCTION(EndSession),    XR_FUNCTION(RequestExitSession)};
}

}  // namespace XrRuntime

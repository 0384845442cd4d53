/*
 * Turns the state of the two test controllers into action states, and haptic calls into vibration.
 * SyncActions copies both controllers into the session, and the getters read that copy, so values
 * hold still between syncs. Each getter goes through Read, which checks the action, finds its
 * binding for the hand and has ValueOf pick the controller's field by the end of the path. Haptics
 * skip the copy and write to the live controllers, where WaitFrame later stops them.
 */
#include <span>

#include "xr_runtime/runtime/objects.h"

namespace XrRuntime {
namespace {

/// A scalar control's value is in x.
glm::vec2 ValueOf(const TestController& controller, std::string_view path) {
    // The one control with two axes. "/thumbstick/click" and "/thumbstick/touch" do not end this
    // way and are handled below.
    if (path.ends_with("/thumbstick")) return controller.Stick;
    const auto is = [&](auto... endings) { return (path.ends_with(endings) || ...); };
    const auto scalar = [](float value) { return glm::vec2(value, 0); };
    if (is("/trigger/value")) return scalar(controller.Trigger);
    // Touch is derived from the pull, so a trigger at 0.01 already counts as touched.
    if (is("/trigger/touch")) return scalar(controller.Trigger > 0);
    if (is("/squeeze/value")) return scalar(controller.Grip);
    // A on the right and X on the left share one field, as each controller has a lower and an
    // upper button.
    if (is("/a/click", "/x/click")) return scalar(controller.LowerButton);
    // A pressed button is also a touched one, even if the thumb was not set separately.
    if (is("/a/touch", "/x/touch")) return scalar(controller.LowerButton || controller.ThumbOnLowerButton);
    if (is("/b/click", "/y/click")) return scalar(controller.UpperButton);
    if (is("/b/touch", "/y/touch")) return scalar(controller.UpperButton || controller.ThumbOnUpperButton);
    if (is("/menu/click")) return scalar(controller.MenuButton);
    if (is("/thumbstick/click")) return scalar(controller.StickClick);
    if (is("/thumbstick/touch")) return scalar(controller.StickClick || controller.Stick != glm::vec2(0));
    // Allowed paths with no field here, such as "/input/thumbrest/touch", read as zero.
    return {};
}

XrResult CheckAction(XrSession session, XrAction handle, XrActionType type) {
    const auto& action = As<Action>(handle);
    // Comes before the checks that record a mistake, so an unplugged headset is not blamed on the
    // application.
    if (IsLost(As<Session>(session))) return XR_ERROR_SESSION_LOST;
    if (!action.Set->IsAttached) return Refuse(XR_ERROR_ACTIONSET_NOT_ATTACHED, "An action of an unattached set");
    if (action.Type != type) return Refuse(XR_ERROR_ACTION_TYPE_MISMATCH, "An action used as another type");
    return XR_SUCCESS;
}

XrResult Read(XrSession session, const XrActionStateGetInfo& info, XrActionType type, XrBool32& isActive,
              glm::vec2& value) {
    if (const XrResult result = CheckAction(session, info.action, type); XR_FAILED(result)) return result;
    const std::string_view binding = FindBinding(As<Action>(info.action), info.subactionPath);
    // HandOf gives 1 for an empty binding, so an unbound action picks the right controller here.
    // The test for an empty binding below keeps it inactive all the same.
    const TestController& controller = As<Session>(session).Synced[HandOf(binding)];
    isActive = !binding.empty() && controller.IsConnected;
    // An inactive action leaves the value untouched, which is why the getters start theirs at
    // zero.
    if (isActive) value = ValueOf(controller, binding);
    return XR_SUCCESS;
}

XrResult SyncActions(XrSession handle, const XrActionsSyncInfo* info) {
    auto& session = As<Session>(handle);
    if (IsLost(session)) return XR_ERROR_SESSION_LOST;
    for (const XrActiveActionSet& active : std::span(info->activeActionSets, info->countActiveActionSets)) {
        // Every set is checked before anything is copied, so a refused sync keeps the previous
        // states.
        if (!As<ActionSet>(active.actionSet).IsAttached) {
            return Refuse(XR_ERROR_ACTIONSET_NOT_ATTACHED, "An unattached action set");
        }
    }
    const bool isFocused = session.State == XR_SESSION_STATE_FOCUSED;
    // Without focus both controllers are stored as disconnected, which makes every action inactive
    // until a sync with focus.
    for (int hand : {0, 1}) session.Synced[hand] = isFocused ? Controller(hand) : TestController{.IsConnected = false};
    return isFocused ? XR_SUCCESS : XR_SESSION_NOT_FOCUSED;
}

XrResult GetActionStateBoolean(XrSession session, const XrActionStateGetInfo* info, XrActionStateBoolean* state) {
    glm::vec2 value(0);
    const XrResult result = Read(session, *info, XR_ACTION_TYPE_BOOLEAN_INPUT, state->isActive, value);
    // The threshold lets an analogue control drive a boolean action: a trigger at 0.6 is true, at
    // 0.5 false. After a failed read the value is still zero, hence false.
    state->currentState = value.x > 0.5f;
    return result;
}

XrResult GetActionStateFloat(XrSession session, const XrActionStateGetInfo* info, XrActionStateFloat* state) {
    glm::vec2 value(0);
    const XrResult result = Read(session, *info, XR_ACTION_TYPE_FLOAT_INPUT, state->isActive, value);
    state->currentState = value.x;
    return result;
}

XrResult GetActionStateVector2f(XrSession session, const XrActionStateGetInfo* info, XrActionStateVector2f* state) {
    glm::vec2 value(0);
    const XrResult result = Read(session, *info, XR_ACTION_TYPE_VECTOR2F_INPUT, state->isActive, value);
    state->currentState = {value.x, value.y};
    return result;
}

XrResult GetActionStatePose(XrSession session, const XrActionStateGetInfo* info, XrActionStatePose* state) {
    glm::vec2 unused;
    // Only isActive is reported, as the state structure carries no pose.
    return Read(session, *info, XR_ACTION_TYPE_POSE_INPUT, state->isActive, unused);
}

XrResult SetMotor(XrSession handle, const XrHapticActionInfo& info, float amplitude, XrDuration duration) {
    const XrResult result = CheckAction(handle, info.action, XR_ACTION_TYPE_VIBRATION_OUTPUT);
    if (XR_FAILED(result)) return result;
    auto& session = As<Session>(handle);
    // A success code, returned before any motor is touched.
    if (session.State != XR_SESSION_STATE_FOCUSED) return XR_SESSION_NOT_FOCUSED;

    for (const std::string& binding : As<Action>(info.action).Bindings) {
        // A null subaction path has an empty text that every binding starts with, so an action
        // bound on both hands vibrates both.
        if (!binding.starts_with(session.Owner->Text(info.subactionPath))) continue;
        const int hand = HandOf(binding);
        Controller(hand).Vibration = amplitude;
        // Adds one for a real vibration and nothing for a stop, which arrives with amplitude 0.
        Controller(hand).VibrationRequests += amplitude > 0;
        // Measured on the frame clock. XR_MIN_HAPTIC_DURATION, which is -1, therefore ends at the
        // very next WaitFrame.
        session.VibrationEnds[hand] = session.DisplayTime + duration;
    }
    return XR_SUCCESS;
}

XrResult ApplyHapticFeedback(XrSession session, const XrHapticActionInfo* info, const XrHapticBaseHeader* header) {
    const auto& vibration = *reinterpret_cast<const XrHapticVibration*>(header);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(vibration.amplitude >= 0 && vibration.amplitude <= 1)) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "An amplitude outside 0 to 1");
    }
    return SetMotor(session, *info, vibration.amplitude, vibration.duration);
}

XrResult StopHapticFeedback(XrSession session, const XrHapticActionInfo* info) {
    return SetMotor(session, *info, 0, 0);
}

}  // namespace

FunctionTable InputFunctions() {
    return {XR_FUNCTION(SyncActions),         XR_FUNCTION(GetActionStateBoolean),
            XR_FUNCTION(GetActionStateFloat), XR_FUNCTION(GetActionStateVector2f),
            XR_FUNCTION(GetActionStatePose),  XR_FUNCTION(ApplyHapticFeedback),
            XR_FUNCTION(StopHapticFeedback)};
}

}  // namespace XrRuntime

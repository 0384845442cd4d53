/*
 * Reads two hand controllers and makes them vibrate through OpenXR actions. The constructor names
 * the hands, creates the actions with their bindings, makes a space for each pose, and attaches
 * the set last, because nothing can be added to it afterwards. After that, Read syncs the actions
 * once per frame and copies each hand's controls and poses into the headset state. Every action
 * serves both hands, and the hand's path tells them apart when it is read or driven.
 */
#include "engine/xr/openxr/touch_controllers.h"

#include <string_view>

namespace Engine::OpenXr {
namespace {

constexpr const char* Profile = "/interaction_profiles/oculus/touch_controller";
constexpr std::array HandPaths{"/user/hand/left", "/user/hand/right"};

struct Control {
    // Goes to the runtime as the action's identifier, where OpenXR allows lower-case letters,
    // digits and a few signs but no spaces.
    const char* Name;
    const char* Title;  ///< Shown by runtimes that let the player rebind.
    // Follows the path of the hand, so it starts with a slash.
    const char* Left;
    const char* Right = Left;  ///< Null when only the left controller has it.
};

// Pairs each on-off control with the field that it fills. CreateActions and ReadControls both go
// through this table by position, so a new button needs only a new row.
constexpr struct {
    Control Source;
    bool ControllerControls::*Target;
} Switches[] = {
    {{"primary", "A / X", "/input/x/click", "/input/a/click"}, &ControllerControls::PrimaryButton},
    {{"secondary", "B / Y", "/input/y/click", "/input/b/click"}, &ControllerControls::SecondaryButton},
    {{"menu", "Menu", "/input/menu/click", nullptr}, &ControllerControls::MenuButton},
    {{"stick_click", "Stick click", "/input/thumbstick/click"}, &ControllerControls::StickClick},
    {{"primary_touch", "A / X touch", "/input/x/touch", "/input/a/touch"}, &ControllerControls::PrimaryTouch},
    {{"secondary_touch", "B / Y touch", "/input/y/touch", "/input/b/touch"}, &ControllerControls::SecondaryTouch},
    {{"stick_touch", "Stick touch", "/input/thumbstick/touch"}, &ControllerControls::StickTouch},
    {{"trigger_touch", "Trigger touch", "/input/trigger/touch"}, &ControllerControls::TriggerTouch},
};

/// Gives a blank state, which is at rest, for an action that no device drives.
template <class State>
State ReadAction(XrResult (*read)(XrSession, const XrActionStateGetInfo*, State*), XrStructureType type,
                 XrSession session, XrAction action, XrPath hand) {
    // The hand's path narrows the shared action to one controller.
    const XrActionStateGetInfo info{XR_TYPE_ACTION_STATE_GET_INFO, nullptr, action, hand};
    State state{type};
    Check(read(session, &info, &state), "read a controller");
    // Inactive is not an error: a controller that is switched off reads as released buttons and a
    // centred stick.
    return state.isActive ? state : State{};
}

}  // namespace

TouchControllers::TouchControllers(const Connection& connection, XrSession session) : _session(session) {
    // Comes first, because both the actions and the spaces below are made with these paths.
    for (size_t i = 0; i < _hands.size(); ++i) _hands[i].Path = connection.Path(HandPaths[i]);

    const XrActionSetCreateInfo set{XR_TYPE_ACTION_SET_CREATE_INFO, nullptr, "gameplay", "Gameplay"};
    Check(xrCreateActionSet(connection.Instance(), &set, _set.Out()), "create the action set");
    CreateActions(connection);

    for (Hand& hand : _hands) {
        // Gives each hand two spaces, one for aiming and one for the grip. The pairs hold pointers
        // because an owned space cannot be copied.
        for (const auto& [action, space] : {std::pair(_aimPose, &hand.Aim), std::pair(_gripPose, &hand.Grip)}) {
            const XrActionSpaceCreateInfo info{XR_TYPE_ACTION_SPACE_CREATE_INFO, nullptr, action, hand.Path,
                                               IdentityPose};
            Check(xrCreateActionSpace(session, &info, space->Out()), "track a controller");
        }
    }

    const XrActionSet sets[] = {_set};
    const XrSessionActionSetsAttachInfo attach{XR_TYPE_SESSION_ACTION_SETS_ATTACH_INFO, nullptr, 1, sets};
    // A session accepts this only once, so every action and suggested binding must exist by now.
    Check(xrAttachSessionActionSets(session, &attach), "attach the action set");
}

void TouchControllers::CreateActions(const Connection& connection) {
    // Every action is declared for both hands, even the menu button, which has a binding only on
    // the left. Reading it for the right hand then gives a button at rest.
    const XrPath hands[] = {_hands[0].Path, _hands[1].Path};
    std::vector<XrActionSuggestedBinding> bindings;
    // Creates one action and adds its bindings to the list, which is suggested as a whole at the
    // end. The action belongs to the set and goes with it, so the plain handle needs no owner.
    const auto create = [&](XrActionType type, const Control& control) {
        XrActionCreateInfo info{.type = XR_TYPE_ACTION_CREATE_INFO,
                                .actionType = type,
                                .countSubactionPaths = std::size(hands),
                                .subactionPaths = hands};
        // This copy adds no terminator. The array starts out as zeros and its last byte is left
        // alone, so even a name that is cut short ends properly.
        std::string_view(control.Name).copy(info.actionName, sizeof info.actionName - 1);
        std::string_view(control.Title).copy(info.localizedActionName, sizeof info.localizedActionName - 1);
        XrAction action{};
        Check(xrCreateAction(_set, &info, &action), "create an action");
        // For the primary button this gives "/user/hand/left/input/x/click", and the next line
        // gives "/user/hand/right/input/a/click".
        bindings.push_back({action, connection.Path(std::string(HandPaths[0]) + control.Left)});
        if (control.Right) bindings.push_back({action, connection.Path(std::string(HandPaths[1]) + control.Right)});
        return action;
    };

    _aimPose = create(XR_ACTION_TYPE_POSE_INPUT, {"aim_pose", "Aim", "/input/aim/pose"});
    _gripPose = create(XR_ACTION_TYPE_POSE_INPUT, {"grip_pose", "Hand", "/input/grip/pose"});
    _trigger = create(XR_ACTION_TYPE_FLOAT_INPUT, {"trigger", "Trigger", "/input/trigger/value"});
    _grip = create(XR_ACTION_TYPE_FLOAT_INPUT, {"grip", "Grip", "/input/squeeze/value"});
    _stick = create(XR_ACTION_TYPE_VECTOR2F_INPUT, {"stick", "Stick", "/input/thumbstick"});
    _vibration = create(XR_ACTION_TYPE_VIBRATION_OUTPUT, {"vibration", "Vibration", "/output/haptic"});
    // Keeps the order of the table, which ReadControls relies on.
    for (const auto& each : Switches) _switches.push_back(create(XR_ACTION_TYPE_BOOLEAN_INPUT, each.Source));

    const XrInteractionProfileSuggestedBinding suggestion{XR_TYPE_INTERACTION_PROFILE_SUGGESTED_BINDING, nullptr,
                                                          connection.Path(Profile),
                                                          static_cast<uint32_t>(bindings.size()), bindings.data()};
    // A second suggestion for the same profile would replace the first, so all the bindings go in
    // one call.
    Check(xrSuggestInteractionProfileBindings(connection.Instance(), &suggestion), "bind the controllers");
}

void TouchControllers::Read(XrSpace floor, XrTime time, HeadsetState& state) const {
    const XrActiveActionSet active{_set, XR_NULL_PATH};
    const XrActionsSyncInfo sync{XR_TYPE_ACTIONS_SYNC_INFO, nullptr, 1, &active};
    // Action states change only here, so both hands are read from the same moment.
    const XrResult result = xrSyncActions(_session, &sync);
    Check(result, "read the controllers");
    // This is a success code, given while something else has the input, such as the runtime's own
    // menu. The controllers then keep what the state already holds.
    if (result == XR_SESSION_NOT_FOCUSED) return;

    for (const HandSide side : BothHands) {
        const Hand& hand = _hands[static_cast<int>(side)];
        ControllerState& controller = state.Controller(side);
        // A pose is active while a device drives it, which serves as the sign that the controller
        // is there.
        controller.IsConnected =
            ReadAction(xrGetActionStatePose, XR_TYPE_ACTION_STATE_POSE, _session, _aimPose, hand.Path).isActive;
        ReadControls(hand.Path, controller.Controls);
        // When tracking is lost, the pose keeps its last known parts and does not jump to the
        // origin.
        Locate(hand.Aim, floor, time, controller.Aim);
        Locate(hand.Grip, floor, time, controller.Grip);
    }
}

void TouchControllers::ReadControls(XrPath hand, ControllerControls& controls) const {
    // The type of the state follows from the function passed in, so the structure type must belong
    // to the same function.
    const auto read = [&](auto function, XrStructureType type, XrAction action) {
        return ReadAction(function, type, _session, action, hand).currentState;
    };
    controls.Trigger = read(xrGetActionStateFloat, XR_TYPE_ACTION_STATE_FLOAT, _trigger);
    controls.Grip = read(xrGetActionStateFloat, XR_TYPE_ACTION_STATE_FLOAT, _grip);
    const XrVector2f stick = read(xrGetActionStateVector2f, XR_TYPE_ACTION_STATE_VECTOR2F, _stick);
    controls.Stick = {stick.x, stick.y};
    for (size_t i = 0; i < _switches.size(); ++i) {
        // Both lists share the index, so each action's value lands in the field of its own row.
        controls.*Switches[i].Target = read(xrGetActionStateBoolean, XR_TYPE_ACTION_STATE_BOOLEAN, _switches[i]);
    }
}

// A missed buzz is not worth a report, and whatever caused it will show in the next frame.
void TouchControllers::Vibrate(HandSide hand, float amplitude, float hertz, float seconds) const {
    const XrHapticActionInfo info{XR_TYPE_HAPTIC_ACTION_INFO, nullptr, _vibration, _hands[static_cast<int>(hand)].Path};
    // Zero or less ends a vibration that is still running.
    if (amplitude <= 0) {
        xrStopHapticFeedback(_session, &info);
        return;
    }
    // Half a second becomes 500,000,000 ns. Zero or less asks for the shortest pulse that the
    // device can make.
    const XrDuration duration =
        seconds > 0 ? static_cast<XrDuration>(seconds * NanosecondsPerSecond) : XR_MIN_HAPTIC_DURATION;
    // A frequency of zero leaves the choice to the runtime.
    const XrHapticVibration vibration{XR_TYPE_HAPTIC_VIBRATION, nullptr, duration, hertz, amplitude};
    xrApplyHapticFeedback(_session, &info, reinterpret_cast<const XrHapticBaseHeader*>(&vibration));
}

}  // namespace Engine::OpenXr

/*
 * Answers each query by working out which hand's controls stand behind the requested virtual
 * control, then reading them from the state that XR holds for this frame. Button presses and
 * releases are not stored here: they come from running the same mapping over the current and the
 * previous state and comparing the two sets of bits. Vibration goes the other way, from a virtual
 * controller to the hands it covers.
 */
#include "engine/xr/ovr_input.h"

#include <bitset>

#include "engine/xr/xr.h"

namespace Engine {
namespace {

using Button = OVRInput::Button;
using Controller = OVRInput::Controller;
using Buttons = std::bitset<static_cast<int>(Button::Any)>;

constexpr float LongestVibration = 2;
constexpr float FullFrequencyHertz = 320;

/// Which real controller stands behind each group of virtual controls.
struct Mapping {
    // References into the state given to Map, so a mapping is only good for as long as that state
    // is.
    const ControllerControls& Primary;
    const ControllerControls& Secondary;
    const ControllerControls& OneAndTwo;
    const ControllerControls& ThreeAndFour;
};

Mapping Map(const HeadsetState& state, Controller controller) {
    // Static because the returned mapping still refers to it after this function has ended.
    static const ControllerControls absent;
    const ControllerControls& left = state.Controller(HandSide::LeftHand).Controls;
    const ControllerControls& right = state.Controller(HandSide::RightHand).Controls;
    switch (controller) {
        case Controller::Active: return {left, right, right, left};
        case Controller::LTouch: return {left, absent, left, absent};
        case Controller::RTouch: return {right, absent, right, absent};
        default: return {absent, absent, absent, absent};
    }
}

Buttons Held(const HeadsetState& state, Controller controller) {
    constexpr float PressPoint = ControllerControls::PressPoint;
    const auto [primary, secondary, oneAndTwo, threeAndFour] = Map(state, controller);
    Buttons held;
    // The enumerator's value is the bit's index, so a new button has to stand before Any, whose
    // value sets the size. None is not set here and so reads as not held.
    const auto set = [&](Button button, bool isHeld) { held[static_cast<int>(button)] = isHeld; };
    set(Button::One, oneAndTwo.PrimaryButton);
    set(Button::Two, oneAndTwo.SecondaryButton);
    set(Button::Three, threeAndFour.PrimaryButton);
    set(Button::Four, threeAndFour.SecondaryButton);
    set(Button::Start, primary.MenuButton);
    set(Button::PrimaryIndexTrigger, primary.Trigger > PressPoint);
    set(Button::PrimaryHandTrigger, primary.Grip > PressPoint);
    set(Button::PrimaryThumbstick, primary.StickClick);
    set(Button::PrimaryThumbstickDown, primary.Stick.y < -PressPoint);
    set(Button::SecondaryIndexTrigger, secondary.Trigger > PressPoint);
    set(Button::SecondaryHandTrigger, secondary.Grip > PressPoint);
    set(Button::SecondaryThumbstick, secondary.StickClick);
    set(Button::SecondaryThumbstickDown, secondary.Stick.y < -PressPoint);
    return held;
}

// Any equals the size of the set, 14, so it has no bit of its own and test would throw for it. It
// is answered by whether at least one bit is set.
bool Has(Buttons buttons, Button button) {
    return button == Button::Any ? buttons.any() : buttons.test(static_cast<int>(button));
}

}  // namespace

bool OVRInput::Get(Button button, Controller controller) {
    return Has(Held(XR::State(), controller), button);
}

bool OVRInput::GetDown(Button button, Controller controller) {
    // Masks out what was held a frame ago. With the trigger held in both frames and One new in
    // this one, only the bit of One is left, so both One and Any are true.
    return Has(Held(XR::State(), controller) & ~Held(XR::PreviousState(), controller), button);
}

bool OVRInput::GetUp(Button button, Controller controller) {
    return Has(~Held(XR::State(), controller) & Held(XR::PreviousState(), controller), button);
}

bool OVRInput::Get(Touch touch, Controller controller) {
    const Mapping mapping = Map(XR::State(), controller);
    switch (touch) {
        case Touch::One: return mapping.OneAndTwo.PrimaryTouch;
        case Touch::Two: return mapping.OneAndTwo.SecondaryTouch;
        case Touch::Three: return mapping.ThreeAndFour.PrimaryTouch;
        case Touch::Four: return mapping.ThreeAndFour.SecondaryTouch;
    }
    // Reached only by a value outside the enumeration.
    return false;
}

float OVRInput::Get(Axis1D axis, Controller controller) {
    const Mapping mapping = Map(XR::State(), controller);
    switch (axis) {
        case Axis1D::PrimaryIndexTrigger: return mapping.Primary.Trigger;
        case Axis1D::PrimaryHandTrigger: return mapping.Primary.Grip;
        case Axis1D::SecondaryIndexTrigger: return mapping.Secondary.Trigger;
        case Axis1D::SecondaryHandTrigger: return mapping.Secondary.Grip;
    }
    return 0;
}

Vec2 OVRInput::Get(Axis2D axis, Controller controller) {
    const Mapping mapping = Map(XR::State(), controller);
    return (axis == Axis2D::PrimaryThumbstick ? mapping.Primary : mapping.Secondary).Stick;
}

void OVRInput::Vibrate(float frequency, float amplitude, Controller controller) {
    for (const HandSide hand : BothHands) {
        const Controller own = hand == HandSide::LeftHand ? Controller::LTouch : Controller::RTouch;
        // Active passes for both hands, LTouch and RTouch for one, and None for neither.
        if (controller != own && controller != Controller::Active) continue;
        // A frequency of 0.5 becomes 160 hertz. The amplitude goes on as given, since XR::Vibrate
        // limits it.
        XR::Vibrate(hand, amplitude, Clamp01(frequency) * FullFrequencyHertz, LongestVibration);
    }
}

}  // namespace Engine

/*
 * Presents a hand's controller as a table of named, typed readers over its controls. A device
 * stores only which hand it means and looks up the current state on every call, so a copy kept for
 * long still reads fresh values. A watcher compares the two latest states on each update and
 * signals when a hand's controller comes or goes.
 */
#include "engine/xr/xr_input_device.h"

#include "engine/scene/world.h"
#include "engine/xr/xr.h"

namespace Engine {
namespace {

// The member's type becomes the return type, which decides which alternative of the usage's
// variant the reader fills.
template <auto Member>
auto Value(const ControllerControls& controls) {
    return controls.*Member;
}

template <auto Member>
bool IsPulled(const ControllerControls& controls) {
    return controls.*Member > ControllerControls::PressPoint;
}

// Returns a float so that the usage reads as a "Single"; the touch becomes 0 or 1.
float IndexTouch(const ControllerControls& controls) {
    return controls.TriggerTouch;
}

float ThumbTouch(const ControllerControls& controls) {
    return controls.StickTouch || controls.PrimaryTouch || controls.SecondaryTouch;
}

constexpr InputFeatureUsage Usages[] = {
    {"PrimaryButton", &Value<&ControllerControls::PrimaryButton>},
    {"PrimaryTouch", &Value<&ControllerControls::PrimaryTouch>},
    {"SecondaryButton", &Value<&ControllerControls::SecondaryButton>},
    {"SecondaryTouch", &Value<&ControllerControls::SecondaryTouch>},
    {"GripButton", &IsPulled<&ControllerControls::Grip>},
    {"TriggerButton", &IsPulled<&ControllerControls::Trigger>},
    {"MenuButton", &Value<&ControllerControls::MenuButton>},
    {"Primary2DAxisClick", &Value<&ControllerControls::StickClick>},
    {"Primary2DAxisTouch", &Value<&ControllerControls::StickTouch>},
    {"Trigger", &Value<&ControllerControls::Trigger>},
    {"Grip", &Value<&ControllerControls::Grip>},
    {"IndexTouch", &IndexTouch},
    {"ThumbTouch", &ThumbTouch},
    {"Primary2DAxis", &Value<&ControllerControls::Stick>},
};

struct ConnectionWatcher : Tracked {
    // Changes are noticed only from here on; a controller connected earlier is not announced.
    ConnectionWatcher() { XR::Updated().Subscribe(this, &ConnectionWatcher::Compare); }

    void Compare() const {
        for (const XRNode hand : BothHands) {
            const bool isConnected = XR::State().Controller(hand).IsConnected;
            if (isConnected == XR::PreviousState().Controller(hand).IsConnected) continue;
            (isConnected ? Connected : Disconnected).Emit(XRInputDevice::AtNode(hand));
        }
    }

    Signal<XRInputDevice> Connected;
    Signal<XRInputDevice> Disconnected;
};

}  // namespace

std::string_view InputFeatureUsage::TypeName() const {
    // Must keep the order of the alternatives in Read, whose index picks the name.
    constexpr std::string_view Names[] = {"Boolean", "Single", "Vector2"};
    return Names[Read.index()];
}

XRInputDevice XRInputDevice::AtNode(XRNode hand) {
    XRInputDevice device;
    device._hand = hand;
    return device;
}

Signal<XRInputDevice>& XRInputDevice::Connected() {
    return World::Get<ConnectionWatcher>().Connected;
}

Signal<XRInputDevice>& XRInputDevice::Disconnected() {
    return World::Get<ConnectionWatcher>().Disconnected;
}

bool XRInputDevice::IsValid() const {
    // A device made by the default constructor has no hand and is never valid.
    return _hand && XR::State().Controller(*_hand).IsConnected;
}

std::span<const InputFeatureUsage> XRInputDevice::FeatureUsages() const {
    return IsValid() ? Usages : std::span<const InputFeatureUsage>();
}

const InputFeatureUsage* XRInputDevice::FindUsage(std::string_view name) const {
    // The list is empty while the controller is absent, so even a known name then gives null.
    for (const InputFeatureUsage& usage : FeatureUsages()) {
        if (usage.Name == name) return &usage;
    }
    return nullptr;
}

void XRInputDevice::SendHapticImpulse(float amplitude, float seconds) const {
    // Passing 0 hertz leaves the frequency to the controller.
    if (IsValid()) XR::Vibrate(*_hand, amplitude, 0, seconds);
}

const ControllerControls& XRInputDevice::Controls() const {
    // Needs a hand to be set, so callers check IsValid first.
    return XR::State().Controller(*_hand).Controls;
}

}  // namespace Engine

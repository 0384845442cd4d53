/*
 * Offers the controls of a hand's controller by name, and signals when a controller comes or goes.
 * A HandController stores only a hand and looks up the current XR state when asked, so it follows
 * whatever controller is there. FindFeature leads from a name to an entry in a constant table,
 * whose reader picks the value out of ControllerControls.
 */
#include "engine/xr/hand_controller.h"

#include "engine/scene/world.h"
#include "engine/xr/xr.h"

namespace Engine {
namespace {

template <auto Member>
auto Value(const ControllerControls& controls) {
    return controls.*Member;
}

template <auto Member>
bool IsPulled(const ControllerControls& controls) {
    // Exactly 0.5 is not yet a press.
    return controls.*Member > ControllerControls::PressPoint;
}

float IndexTouch(const ControllerControls& controls) {
    return controls.TriggerTouch;
}

// The flags become 0 or 1, because this feature is read as a float.
float ThumbTouch(const ControllerControls& controls) {
    return controls.StickTouch || controls.PrimaryTouch || controls.SecondaryTouch;
}

// Each function's return type selects the variant's alternative, so Grip is read as a float and
// GripButton as a bool.
constexpr ControllerFeature AllFeatures[] = {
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
    ConnectionWatcher() { XR::Updated().Subscribe(this, &ConnectionWatcher::Compare); }

    void Compare() const {
        for (const HandSide hand : BothHands) {
            const bool isConnected = XR::State().Controller(hand).IsConnected;
            // Only a change between the two states is signalled, so a controller that stays
            // connected is announced once.
            if (isConnected == XR::PreviousState().Controller(hand).IsConnected) continue;
            (isConnected ? Connected : Disconnected).Emit(HandController::InHand(hand));
        }
    }

    Signal<HandController> Connected;
    Signal<HandController> Disconnected;
};

}  // namespace

std::string_view ControllerFeature::TypeName() const {
    // In the order of the alternatives of Read, whose index picks the name.
    constexpr std::string_view Names[] = {"Boolean", "Single", "Vector2"};
    return Names[Read.index()];
}

HandController HandController::InHand(HandSide hand) {
    HandController device;
    device._hand = hand;
    return device;
}

Signal<HandController>& HandController::Connected() {
    return World::Get<ConnectionWatcher>().Connected;
}

Signal<HandController>& HandController::Disconnected() {
    return World::Get<ConnectionWatcher>().Disconnected;
}

bool HandController::IsValid() const {
    return _hand && XR::State().Controller(*_hand).IsConnected;
}

std::span<const ControllerFeature> HandController::Features() const {
    // The empty span also makes FindFeature return null while there is no controller.
    return IsValid() ? AllFeatures : std::span<const ControllerFeature>();
}

const ControllerFeature* HandController::FindFeature(std::string_view name) const {
    for (const ControllerFeature& feature : Features()) {
        if (feature.Name == name) return &feature;
    }
    return nullptr;
}

void HandController::Vibrate(float amplitude, float seconds) const {
    if (IsValid()) XR::Vibrate(*_hand, amplitude, 0, seconds);
}

// Needs a hand to be set; Read makes sure with IsValid before it calls this.
const ControllerControls& HandController::Controls() const {
    return XR::State().Controller(*_hand).Controls;
}

}  // namespace Engine

/*
 * Reads a binding from data and samples it as a vector with the device behind it. A binding is
 * either analog or made of buttons, and _analog decides which way Sample goes. The chosen axis and
 * the scale are applied afterwards to both kinds.
 */
#include "engine/input/input_binding.h"

#include "engine/assets/fields.h"
#include "engine/input/input_state.h"

namespace Engine {
namespace {

// Staying below 1 leaves some tilt beyond the zone to stretch over the full range.
constexpr float WidestDeadZone = 0.9f;

}  // namespace

void InputBinding::Read(const DataNode& node) {
    if (node.IsScalar()) return ReadControl(node);

    Fields fields;
    // Negative and Positive fill the same fields as Left and Right, so a two-button axis reads on
    // x.
    fields.Optional("Negative", _left);
    fields.Optional("Positive", _right);
    fields.Optional("Left", _left);
    fields.Optional("Right", _right);
    fields.Optional("Down", _down);
    fields.Optional("Up", _up);
    fields.Optional("Axis", _axes);
    fields.Optional("DeadZone", _deadZone).Range(0, WidestDeadZone);
    fields.Optional("Scale", _scale);
    fields.Read(node, {}, "Control");

    const DataNode* control = node.Find("Control");
    const bool composite = _left || _right || _down || _up;
    // Equal means both kinds were given or neither, and both cases fail.
    if (composite == (control != nullptr)) node.Fail("a binding has either a Control or buttons for its directions");
    if (control) ReadControl(*control);
}

void InputBinding::ReadControl(const DataNode& node) {
    constexpr std::pair<std::string_view, Analog> Analogs[] = {
        {"Gamepad/LeftStick", Analog::LeftStick},
        {"Gamepad/RightStick", Analog::RightStick},
        {"Mouse/Delta", Analog::MouseDelta},
        {"Mouse/Wheel", Analog::MouseWheel},
    };
    for (const auto& [name, analog] : Analogs) {
        if (name == node.AsString()) _analog = analog;
    }
    // A name that is not analog must be a button, and InputButton::Read fails on one it does not
    // know.
    if (_analog == Analog::None) _right.emplace().Read(node);
}

InputReading InputBinding::Sample(const InputState& state) const {
    InputReading reading = _analog == Analog::None ? SampleButtons(state) : SampleAnalog(state);
    // The chosen component moves to x, where one-dimensional readers look for it.
    if (_axes != Axes::Both) reading.Value = Vec2(_axes == Axes::X ? reading.Value.x : reading.Value.y, 0);
    reading.Value *= _scale;
    return reading;
}

InputReading InputBinding::SampleButtons(const InputState& state) const {
    InputReading reading;
    const auto push = [&](const std::optional<InputButton>& button, Vec2 direction) {
        if (!button || !state.IsHeld(*button)) return;
        reading.Value += direction;
        reading.Device = button->Device();
    };
    push(_left, {-1, 0});
    push(_right, {1, 0});
    push(_down, {0, -1});
    push(_up, {0, 1});
    // Keeps diagonals at length 1: (1, 1) becomes about (0.71, 0.71). The lower bound of 1 avoids
    // dividing by zero when nothing is held or opposite buttons cancel out.
    reading.Value /= std::max(glm::length(reading.Value), 1.0f);
    return reading;
}

InputReading InputBinding::SampleAnalog(const InputState& state) const {
    const auto& analogs = state.CurrentAnalogs();
    const auto& [left, right] = analogs.Sticks;
    switch (_analog) {
        case Analog::LeftStick: return {WithoutDeadZone(left), InputDevice::Gamepad};
        case Analog::RightStick: return {WithoutDeadZone(right), InputDevice::Gamepad};
        case Analog::MouseDelta: return {analogs.MouseDelta, InputDevice::Mouse};
        case Analog::MouseWheel: return {Vec2(analogs.MouseWheel, 0), InputDevice::Mouse};
        case Analog::None: break;
    }
    return {};
}

/// The rest of the tilt is stretched over the whole range, so the value does not jump at the zone's edge.
Vec2 InputBinding::WithoutDeadZone(Vec2 stick) const {
    const float tilt = glm::length(stick);
    // With a zone of 0.15, a tilt of 0.575 gives 0.5. The strict comparison keeps a centred stick
    // from being divided by a zero tilt, even with a zone of 0.
    return tilt > _deadZone ? stick / tilt * InverseLerp(_deadZone, 1, tilt) : Vec2(0);
}

}  // namespace Engine

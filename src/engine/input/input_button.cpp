/*
 * Turns control names from data, such as "Mouse/Middle", into button values, and devices into
 * display names. Each kind of button has a name table whose positions are the enumerator values,
 * so a table and its enum must be changed together. Read tries the keyboard, mouse and gamepad
 * tables in turn.
 */
#include "engine/input/input_button.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/assets/data_node.h"

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Enter", "Escape", "Backspace", "Tab", "Space", "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Other"};
// "Left" and "Right" are also key names; the prefix keeps them apart.
constexpr std::string_view MouseButtonNames[] = {"Left", "Right", "Middle"};
constexpr std::string_view GamepadButtonNames[] = {
    "South", "East", "West", "North", "Select", "Start", "LeftStickPress", "RightStickPress",
    "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
// clang-format on

template <class Button, std::size_t Count>
std::optional<InputButton> FindButton(std::string_view name, std::string_view prefix,
                                      const std::string_view (&names)[Count]) {
    // Catches a missing or extra name, but not two names in the wrong order.
    static_assert(Count == static_cast<std::size_t>(Button::Count));
    if (!name.starts_with(prefix)) return std::nullopt;
    const auto found = std::ranges::find(names, name.substr(prefix.size()));
    if (found == std::end(names)) return std::nullopt;
    // The index becomes the enumerator: "Mouse/Middle" is found at 2, so it yields the MouseButton
    // with value 2.
    return static_cast<Button>(found - std::begin(names));
}

}  // namespace

std::string_view DisplayName(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard: return "Keyboard";
        case InputDevice::Mouse: return "Mouse";
        case InputDevice::Gamepad: return "Game Controller";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

void InputButton::Read(const DataNode& node) {
    const std::string& name = node.AsString();
    auto button = FindButton<Key>(name, "Keyboard/", KeyNames);
    if (!button) button = FindButton<MouseButton>(name, "Mouse/", MouseButtonNames);
    if (!button) button = FindButton<GamepadButton>(name, "Gamepad/", GamepadButtonNames);
    // Names match exactly, including case, and an unknown one fails here before the empty optional
    // is read.
    if (!button) node.Fail("there is no control named '" + name + "'");
    *this = *button;
}

}  // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

class DataNode;

// clang-format off
/// Keys by their place on a US keyboard, so that W, A, S and D lie together in every layout.
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Enter, Escape, Backspace, Tab, Space, Left, Right, Up, Down,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Other,  ///< Every key not named above.
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// Face buttons go by their place: South is the lowest.
enum class GamepadButton : std::uint8_t {
    South, East, West, North, Select, Start, LeftStickPress, RightStickPress,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger, DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

enum class GamepadStick : std::uint8_t { Left, Right, Count };

enum class InputDevice : std::uint8_t { Keyboard, Mouse, Gamepad };

/// "Keyboard", "Mouse" or "Game Controller".
std::string_view DisplayName(InputDevice device);

/// Any key, mouse button or gamepad button; each of them converts to it.
class InputButton {
    static constexpr std::size_t FirstMouse = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t FirstGamepad = FirstMouse + static_cast<std::size_t>(MouseButton::Count);

public:
    static constexpr std::size_t Count = FirstGamepad + static_cast<std::size_t>(GamepadButton::Count);

    constexpr InputButton() : InputButton(Key::Other) {}
    constexpr InputButton(Key key) : _index(static_cast<std::size_t>(key)) {}
    constexpr InputButton(MouseButton button) : _index(FirstMouse + static_cast<std::size_t>(button)) {}
    constexpr InputButton(GamepadButton button) : _index(FirstGamepad + static_cast<std::size_t>(button)) {}

    /// From its name in data: "Keyboard/W", "Mouse/Left", "Gamepad/South".
    void Read(const DataNode& node);
    /// `index` is below `Count`.
    static constexpr InputButton FromIndex(std::size_t index) { return InputButton(index); }

    constexpr std::size_t Index() const { return _index; }
    constexpr InputDevice Device() const {
        if (_index < FirstMouse) return InputDevice::Keyboard;
        return _index < FirstGamepad ? InputDevice::Mouse : InputDevice::Gamepad;
    }

private:
    constexpr explicit InputButton(std::size_t index) : _index(index) {}

    std::size_t _index;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/base/maths.h"
#include "engine/input/input_button.h"

namespace Engine {

class InputState;

/// What a binding reads this frame. Buttons and one-dimensional controls use x only.
struct InputReading {
    Vec2 Value{0};
    InputDevice Device = InputDevice::Keyboard;

    /// Takes the other's place if it is further from rest.
    void KeepStronger(const InputReading& other) {
        if (glm::dot(other.Value, other.Value) > glm::dot(Value, Value)) *this = other;
    }
};

/// One way to drive an action: a button, two or four buttons as an axis or a direction, a stick or the mouse.
class InputBinding {
public:
    /// A control's name, or a map.
    void Read(const DataNode& node);

    InputReading Sample(const InputState& state) const;

private:
    enum class Analog { None, LeftStick, RightStick, MouseDelta, MouseWheel };
    enum class Axes { Both, X, Y };

    void ReadControl(const DataNode& node);
    InputReading SampleButtons(const InputState& state) const;
    InputReading SampleAnalog(const InputState& state) const;
    Vec2 WithoutDeadZone(Vec2 stick) const;

    std::optional<InputButton> _left, _right, _down, _up;  ///< A lone button is `_right`.
    Analog _analog = Analog::None;
    Axes _axes = Axes::Both;
    float _deadZone = 0.15f;  ///< Of a stick's full tilt.
    float _scale = 1;
};

}  // namespace Engine

#pragma once

#include <array>
#include <bitset>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/input_button.h"

namespace Engine {

/// Turns what the devices report between frames into one steady picture for each frame.
class InputState {
public:
    struct Analogs {
        Vec2 MouseDelta{0};
        Vec2 MousePosition{0};
        float MouseWheel = 0;
        std::array<Vec2, static_cast<std::size_t>(GamepadStick::Count)> Sticks{};
    };

    /// A report that repeats the button's last one is dropped.
    void Report(InputButton button, bool held);
    Analogs& NextAnalogs() { return _nextAnalogs; }

    void BeginFrame();

    bool IsHeld(InputButton button) const { return _held[button.Index()]; }
    bool Changed(InputButton button) const { return _changed[button.Index()]; }
    bool AnyHeld() const { return _held.any(); }
    bool AnyWentDown() const { return (_held & _changed).any(); }
    const Analogs& CurrentAnalogs() const { return _analogs; }

private:
    using Buttons = std::bitset<InputButton::Count>;

    std::vector<InputButton> _pendingChanges;  ///< Oldest first.
    Buttons _reported;
    Buttons _held;
    Buttons _changed;
    Analogs _nextAnalogs;
    Analogs _analogs;
};

}  // namespace Engine

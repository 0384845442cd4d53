#pragma once

#include <string_view>

#include "engine/base/maths.h"
#include "engine/base/signal.h"
#include "engine/input/input_button.h"

namespace Engine {

class InputAction;

/// The keyboard, mouse and gamepad as of this frame's start. A button changes at most once a frame: a tap that is
/// quicker than that goes down in one frame and comes up in the next.
class Input {
public:
    static bool IsHeld(InputButton button);
    /// True for the one frame in which it happened.
    static bool WentDown(InputButton button);
    static bool WentUp(InputButton button);

    /// Any key, mouse button or gamepad button.
    static bool AnyHeld();
    static bool AnyWentDown();

    /// Pixels moved since the last frame, to the right and up.
    static Vec2 MouseDelta();
    /// Pixels from the window's lower left corner.
    static Vec2 MousePosition();
    /// Notches turned since the last frame, away from the player.
    static float MouseWheel();
    /// -1 to 1, to the right and up, with no dead zone.
    static Vec2 Stick(GamepadStick stick);

    /// -1 to 1: one of the axes named in "Engine/Input", such as "Horizontal" and "Vertical".
    static float Axis(std::string_view name);

    /// A locked cursor is hidden and kept in the window. These are wishes: the window follows them while it has focus.
    static void SetCursorLocked(bool locked);
    static bool IsCursorLocked();
    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();

    /// Raised whenever an enabled action is performed, with the display name of the device that did it.
    static Signal<const InputAction&, std::string_view>& ActionPerformed();
};

}  // namespace Engine

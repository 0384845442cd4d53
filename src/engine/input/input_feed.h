#pragma once

#include "engine/base/maths.h"
#include "engine/input/input_button.h"

namespace Engine {

/// The one way into `Input`, for the window, tests and the scripted player alike. What is fed shows from the start of
/// the next frame. Units are those of `Input`.
class InputFeed {
public:
    static void Press(InputButton button);
    static void Release(InputButton button);
    /// Down in the next frame and up in the one after.
    static void Tap(InputButton button);

    /// Adds to the frame's delta; the position is fed apart, since a locked cursor moves without going anywhere.
    static void MoveMouse(Vec2 delta);
    static void SetMousePosition(Vec2 position);
    static void TurnWheel(float notches);
    /// Stays until it is set again.
    static void SetStick(GamepadStick stick, Vec2 value);

    /// Lets go of everything on a device that was unplugged or has lost the focus.
    static void ReleaseAll(InputDevice device);
};

}  // namespace Engine

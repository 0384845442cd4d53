/*
 * Passes reports to the world's `InputState`: button changes join its queue, while mouse and stick
 * values go straight into the analogs that the next `BeginFrame` takes over.
 */
#include "engine/input/input_feed.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

InputState& State() {
    return World::Get<InputSystem>().State;
}

}  // namespace

void InputFeed::Press(InputButton button) {
    State().Report(button, true);
}

void InputFeed::Release(InputButton button) {
    State().Report(button, false);
}

void InputFeed::Tap(InputButton button) {
    // Both changes queue at once, but `BeginFrame` takes one change of a button per frame, so the
    // release waits.
    Press(button);
    Release(button);
}

void InputFeed::MoveMouse(Vec2 delta) {
    State().NextAnalogs().MouseDelta += delta;
}

void InputFeed::SetMousePosition(Vec2 position) {
    State().NextAnalogs().MousePosition = position;
}

void InputFeed::TurnWheel(float notches) {
    State().NextAnalogs().MouseWheel += notches;
}

void InputFeed::SetStick(GamepadStick stick, Vec2 value) {
    State().NextAnalogs().Sticks[static_cast<std::size_t>(stick)] = value;
}

void InputFeed::ReleaseAll(InputDevice device) {
    for (std::size_t index = 0; index < InputButton::Count; ++index) {
        const InputButton button = InputButton::FromIndex(index);
        // Buttons already up cost nothing here, since `Report` drops repeats.
        if (button.Device() == device) Release(button);
    }
    if (device == InputDevice::Gamepad) State().NextAnalogs().Sticks = {};
}

}  // namespace Engine

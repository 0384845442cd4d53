/*
 * Gives static access to the world's InputSystem, which holds all the state; nothing is kept here.
 * Button and analog queries read its State, cursor calls read or set its wishes, and Axis combines
 * its State with an InputAxes asset.
 */
#include "engine/input/input.h"

#include "engine/assets/assets.h"
#include "engine/input/input_axes.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

InputSystem& System() {
    return World::Get<InputSystem>();
}

}  // namespace

bool Input::IsHeld(InputButton button) {
    return System().State.IsHeld(button);
}

bool Input::WentDown(InputButton button) {
    // A change alone does not tell a press from a release; being held now does. This relies on a
    // button changing at most once a frame.
    return System().State.Changed(button) && IsHeld(button);
}

bool Input::WentUp(InputButton button) {
    return System().State.Changed(button) && !IsHeld(button);
}

bool Input::AnyHeld() {
    return System().State.AnyHeld();
}

bool Input::AnyWentDown() {
    return System().State.AnyWentDown();
}

Vec2 Input::MouseDelta() {
    return System().State.CurrentAnalogs().MouseDelta;
}

Vec2 Input::MousePosition() {
    return System().State.CurrentAnalogs().MousePosition;
}

float Input::MouseWheel() {
    return System().State.CurrentAnalogs().MouseWheel;
}

Vec2 Input::Stick(GamepadStick stick) {
    // The enumerator is the index, so GamepadStick must keep the order of Sticks.
    return System().State.CurrentAnalogs().Sticks[static_cast<std::size_t>(stick)];
}

float Input::Axis(std::string_view name) {
    InputSystem& system = System();
    // Loaded on the first call and kept in the system for later ones.
    if (!system.Axes) system.Axes = &Assets::Load<InputAxes>("Engine/Input");
    return system.Axes->Sample(name, system.State);
}

void Input::SetCursorLocked(bool locked) {
    System().CursorLocked = locked;
}

bool Input::IsCursorLocked() {
    return System().CursorLocked;
}

void Input::SetCursorVisible(bool visible) {
    System().CursorVisible = visible;
}

bool Input::IsCursorVisible() {
    return System().CursorVisible;
}

Signal<const InputAction&, std::string_view>& Input::ActionPerformed() {
    return System().ActionPerformed;
}

}  // namespace Engine

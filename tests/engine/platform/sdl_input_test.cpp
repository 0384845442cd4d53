/*
 * Drives an SdlInput with SDL events and checks what the static Input queries answer after the
 * next world step. Window, key and mouse events are built by hand and passed straight to Handle,
 * while the gamepad is a virtual SDL device whose events travel through SDL's own queue.
 */
#include "engine/platform/sdl_input.h"

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "support/world_test.h"

namespace Engine {
namespace {

class SdlInputTest : public WorldTest {
protected:
    // Drains the queue before stepping, because the checks read the input state as of the latest
    // step.
    void Pump() {
        for (SDL_Event event; SDL_PollEvent(&event);) _input.Handle(event);
        Step();
    }

    SdlInput _input;
};

TEST_F(SdlInputTest, KeysAreLetGoWithTheFocus) {
    _input.Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
    // SDL counts y downwards and MouseDelta counts it upwards, so 5 comes out as -5.
    _input.Handle({.motion = {.type = SDL_MOUSEMOTION, .xrel = 2, .yrel = 5}});
    Step();
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_EQ(Input::MouseDelta(), Vec2(2, -5));

    // No key-up event is sent: losing the focus must release W by itself.
    _input.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    EXPECT_TRUE(Input::WentUp(Key::W));
}

TEST_F(SdlInputTest, AGamepadWorksFromPluggingToUnplugging) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    Pump();
    // SDL finds a joystick by instance only once it is opened, so a null here means that handling
    // the plug-in event did not open the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Pump();
    EXPECT_TRUE(Input::AnyWentDown());
    EXPECT_TRUE(Input::IsHeld(GamepadButton::South));
    EXPECT_TRUE(Input::IsHeld(GamepadButton::RightTrigger));
    EXPECT_EQ(Input::Stick(GamepadStick::Left), Vec2(0, 1));

    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_FALSE(Input::AnyHeld());
    EXPECT_EQ(Input::Stick(GamepadStick::Left), Vec2(0));
}

}  // namespace
}  // namespace Engine

/*
 * Turns SDL events into calls on InputFeed. Handle takes one event at a time, translates its key,
 * button or axis into the engine's own terms and feeds the result at once. Gamepads are opened
 * when SDL announces them and kept by instance id until they are unplugged or the object is
 * destroyed. All of them feed the same buttons and the same pair of sticks, whose last positions
 * are remembered because SDL reports one axis at a time.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

/// A trigger is a button. The gap between the two keeps a trembling finger from repeating it.
constexpr float TriggerPressPoint = 0.5f;
constexpr float TriggerReleasePoint = 0.35f;

// Works only while the Key values counted through stand in the same unbroken order as SDL's
// scancodes: C is two steps after A in both.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name places on the keyboard, not letters, so movement keys stay under the same fingers
// on any layout.
Key ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, so 0 lies nine steps past Digit1, and Key has to keep that order too.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        // Unlike an unknown mouse or gamepad button, an unknown key is still fed, with all such
        // keys sharing this one value.
        default: return Key::Other;
    }
}

// Further buttons, such as those at the side of a mouse, give nothing, and FeedButton then drops
// them.
std::optional<InputButton> ToMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// The face buttons are named by compass point, with SDL's A at the south. Buttons not listed, such
// as the guide button, are dropped.
std::optional<InputButton> ToGamepadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

// Keys, mouse buttons and gamepad buttons share SDL's pressed and released states, so one function
// serves all three. A held key that repeats arrives here as a further press.
void FeedButton(std::optional<InputButton> button, Uint8 state) {
    if (!button) return;
    if (state == SDL_PRESSED) {
        InputFeed::Press(*button);
    } else {
        InputFeed::Release(*button);
    }
}

// A pull of 0.6 presses, easing to 0.4 sends nothing, and 0.3 releases. Every movement beyond a
// threshold sends its call again, not just the crossing.
void FeedTrigger(GamepadButton trigger, float pull) {
    if (pull > TriggerPressPoint) InputFeed::Press(trigger);
    if (pull < TriggerReleasePoint) InputFeed::Release(trigger);
}

// SDL counts y downwards from the top, while the feed gets it upwards from the bottom: at a height
// of 720, a y of 20 becomes 700. The height is in window units, as the mouse position is, not in
// pixels.
void FeedMouseMotion(const SDL_MouseMotionEvent& motion) {
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(motion.windowID)) SDL_GetWindowSize(window, nullptr, &height);
    InputFeed::MoveMouse(Vec2(motion.xrel, -motion.yrel));
    InputFeed::SetMousePosition(Vec2(motion.x, height - motion.y));
}

// The negative side reaches one further than the positive: -32768 / 32767 falls just below -1 and
// is clamped, while 32767 gives exactly 1. Triggers rest at 0, so they give 0 to 1.
float ToUnitRange(Sint16 value) {
    return std::max(static_cast<float>(value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
}

}  // namespace

// A failure is only logged, so that the game can still be played with keyboard and mouse.
SdlInput::SdlInput() {
    // Gamepads that are already plugged in announce themselves like the others.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads cannot be used: {}", SDL_GetError());
}

// The gamepads are closed first, since looking them up by instance id needs the subsystem still
// running.
SdlInput::~SdlInput() {
    for (const std::int32_t instance : _gamepads) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedButton(ToKey(event.key.keysym.scancode), event.key.state); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedButton(ToMouseButton(event.button.button), event.button.state); break;
        case SDL_MOUSEMOTION: FeedMouseMotion(event.motion); break;
        case SDL_MOUSEWHEEL: InputFeed::TurnWheel(event.wheel.preciseY); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: FeedButton(ToGamepadButton(event.cbutton.button), event.cbutton.state); break;
        case SDL_CONTROLLERAXISMOTION: OnGamepadAxis(event.caxis.axis, ToUnitRange(event.caxis.value)); break;
        // For an added gamepad, which is a device index that may shift as others come and go; for
        // a removed one it is the lasting instance id.
        case SDL_CONTROLLERDEVICEADDED: OnGamepadAdded(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: OnGamepadRemoved(event.cdevice.which); break;
        case SDL_WINDOWEVENT:
            // Once focus is gone, releases may go to another window, and a key held at that moment
            // would stay pressed. Gamepad buttons are left as they are.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            InputFeed::ReleaseAll(InputDevice::Keyboard);
            InputFeed::ReleaseAll(InputDevice::Mouse);
            break;
        default: break;
    }
}

// SDL's stick y grows downwards, so it is negated to make up positive.
void SdlInput::OnGamepadAxis(int axis, float value) {
    auto& [left, right] = _sticks;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: left.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: left.y = -value; break;
        case SDL_CONTROLLER_AXIS_RIGHTX: right.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: right.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: FeedTrigger(GamepadButton::LeftTrigger, value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: FeedTrigger(GamepadButton::RightTrigger, value); break;
        default: break;
    }
    // Each event carries one axis, and the other comes from the remembered position: x at 0.5
    // followed by an SDL y of -0.8 gives (0.5, 0.8).
    InputFeed::SetStick(GamepadStick::Left, left);
    InputFeed::SetStick(GamepadStick::Right, right);
}

void SdlInput::OnGamepadAdded(int deviceIndex) {
    const std::int32_t instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts how often a gamepad is opened, so a second opening would outlast the single close
    // on removal. One that fails to open is not recorded, and its removal is then ignored.
    if (std::ranges::count(_gamepads, instance) > 0) return;
    if (SDL_GameControllerOpen(deviceIndex)) _gamepads.push_back(instance);
}

void SdlInput::OnGamepadRemoved(std::int32_t instance) {
    if (std::erase(_gamepads, instance) == 0) return;
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
    // An unplugged gamepad sends no more events, so its sticks and buttons are let go here. Being
    // shared, they are reset for any other gamepad as well.
    _sticks = {};
    InputFeed::ReleaseAll(InputDevice::Gamepad);
}

}  // namespace Engine

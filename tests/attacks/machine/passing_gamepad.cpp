// Preloaded into the game, this plugs in a gamepad, holds every control on it, pulls it out, and starts over.

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>

namespace {

constexpr int FramesPlugged = 6;
constexpr int FramesAway = 3;

void HoldEverything(SDL_Joystick* pad) {
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        SDL_JoystickSetVirtualAxis(pad, axis, SDL_JOYSTICK_AXIS_MAX);
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        SDL_JoystickSetVirtualButton(pad, button, SDL_PRESSED);
}

void OnFrame() {
    static int frame = 0;
    static int device = -1;
    const int step = frame++ % (FramesPlugged + FramesAway);
    if (step == 0) {
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    }
    // Null until the game has opened it.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    if (pad) HoldEverything(pad);
    if (step == FramesPlugged && SDL_JoystickDetachVirtual(device) == 0 && pad) std::fputs("pulled out\n", stderr);
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    OnFrame();
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
}

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/maths.h"
#include "engine/input/input_button.h"

union SDL_Event;

namespace Engine {

/// Passes SDL's keyboard, mouse and gamepad events on to `InputFeed`. Gamepads are opened as they are plugged in, and
/// all act as one. It must end before SDL does.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// For every event of the window's pump; those of other kinds are ignored. Needs a world.
    void Handle(const SDL_Event& event);

private:
    void OnGamepadAxis(int axis, float value);
    void OnGamepadAdded(int deviceIndex);
    void OnGamepadRemoved(std::int32_t instance);

    std::vector<std::int32_t> _gamepads;  ///< SDL's instance ids of those that are open.
    std::array<Vec2, static_cast<std::size_t>(GamepadStick::Count)> _sticks{};
};

}  // namespace Engine

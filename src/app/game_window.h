#pragma once

#include <chrono>
#include <memory>

#include "core/prelude.h"
#include "engine/platform/display.h"
#include "engine/platform/sdl_input.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/world.h"

namespace Quorvil {

/// Runs a world on the real devices: a window, a headset if there is one, the sound card and the wall clock.
class GameWindow {
public:
    /// Throws `DisplayError` when no window can be had.
    explicit GameWindow(const DisplayOptions& options);

    /// Plays from a scene until the game or its player quits, and gives the exit code. The world must end before this.
    int Run(World& world, const std::string& scene);

private:
    void ReadDevices();
    void Draw();
    void KeepFrameRate();

    std::unique_ptr<Display> _display;
    GraphicsDevice _graphics;
    SdlInput _input;
    std::chrono::steady_clock::time_point _lastFrame;
};

}  // namespace Quorvil

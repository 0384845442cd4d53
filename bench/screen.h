#pragma once

#include <memory>

#include "engine/platform/display.h"
#include "engine/render/graphics_device.h"

namespace Quorvil::Bench {

/// A window to draw in. It must outlive the game.
struct Screen {
    Screen(int width, int height)
        : Window(Display::Open({.Title = "Quorvil", .FullScreen = false, .Width = width, .Height = height})) {
        Window->SetVsync(false);
    }

    void Show() {
        Device.DrawToWindow(Window->Width(), Window->Height());
        Window->Present();
    }

    std::unique_ptr<Display> Window;
    GraphicsDevice Device;
};

/// For what does not depend on the number of pixels.
constexpr int SmallSide = 64;

}  // namespace Quorvil::Bench

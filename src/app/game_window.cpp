/*
 * Joins a world to the window, headset, sound and input, and drives it in a loop that reads the
 * devices, steps the world and draws. The headset is attached before the project loads, and the
 * sound output is chosen once it is known whether VR is in use. An active headset takes over the
 * drawing; otherwise the window is drawn and KeepFrameRate sleeps off the rest of the frame.
 */
#include "app/game_window.h"

#include <thread>

#include "core/context/qv_project_context.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/clock.h"
#include "engine/xr/open_xr.h"
#include "engine/xr/xr.h"

namespace Quorvil {
namespace {

/// For a display that does not pace the frames itself.
constexpr int HighestFrameRate = 360;
constexpr int MinimisedFrameRate = 30;

}  // namespace

GameWindow::GameWindow(const DisplayOptions& options) : _display(Display::Open(options)) {}

int GameWindow::Run(World& world, const std::string& scene) {
    XR::Attach(MakeOpenXrHeadset(*_display, _graphics));
    QVProjectContext::Load();
    // Loading the project may already have asked to quit, and then no scene is loaded.
    if (World::IsQuitRequested()) return World::ExitCode();
    Scenes::Load(scene);

    const Tracked thisRun;
    QVProjectContext::WhenVRChecked(&thisRun, [](bool vr) {
        AudioSystem::SetOutput(OpenAudioDevice(vr ? AudioPanning::Headphones : AudioPanning::Speakers));
    });

    RealClock clock;
    while (!World::IsQuitRequested() && !_display->CloseRequested()) {
        ReadDevices();
        // Ticked even when the headset's figure is used, so that a return to the clock does not
        // bring one huge step.
        const float elapsed = clock.Tick();
        world.Step(XR::FrameSeconds() > 0 ? XR::FrameSeconds() : elapsed);
        Draw();
    }
    return World::ExitCode();
}

void GameWindow::ReadDevices() {
    _display->PumpEvents([this](const SDL_Event& event) { _input.Handle(event); });
    _display->SetCursor(Input::IsCursorLocked(), Input::IsCursorVisible());
    if (!_display->IsMinimised()) Graphics::SetScreenSize(Vec2(_display->Width(), _display->Height()));
}

void GameWindow::Draw() {
    if (XR::IsActive()) return XR::DrawFrame();
    if (!_display->IsMinimised()) {
        _graphics.DrawToWindow(_display->Width(), _display->Height());
        _display->Present();
    }
    KeepFrameRate();
}

void GameWindow::KeepFrameRate() {
    const int target = Graphics::TargetFrameRate() > 0 ? Graphics::TargetFrameRate() : HighestFrameRate;
    const int rate = _display->IsMinimised() ? MinimisedFrameRate : target;
    const auto due = _lastFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // A frame in good time counts from when it was due, so oversleeping does not add up. A late
    // one counts from now, so no burst follows: at 30 a second, a frame that takes 50 ms puts the
    // next at about 83 ms, not 67.
    _lastFrame = std::max(due, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

}  // namespace Quorvil

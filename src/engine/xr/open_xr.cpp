/*
 * Runs an OpenXR headset through a connection and a session, and keeps frames coming when they
 * fail. Connecting, opening the session and both frame calls go through Attempt, which turns a
 * failure into words, drops session and connection and sets the time of the next try. BeginFrame
 * makes that try, then refreshes _state; EndFrame draws the eyes, the window or both. UseSession
 * adds the clean-up for a headset lost in use.
 */
#include "engine/xr/open_xr.h"

#include <chrono>
#include <thread>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/time.h"
#include "engine/xr/openxr/session.h"

namespace Engine {
namespace {

constexpr float SecondsBetweenReconnections = 2;
/// Stands in for the runtime's pacing while there is none.
constexpr std::chrono::milliseconds IdleFrame{10};

class OpenXrHeadset : public Headset {
public:
    OpenXrHeadset(Display& display, GraphicsDevice& graphics) : _display(display), _graphics(graphics) {}

    bool Connect() override {
        const auto failure = Attempt([&] { _connection.emplace(); });
        if (failure) Log::Info("{}.", *failure);
        return !failure;
    }

    bool Start() override {
        const auto failure = Attempt([&] { OpenSession(); });
        if (failure) Log::Warning("{}.", *failure);
        // With a session the runtime paces the frames, and waiting for the monitor as well would
        // hold them up. Without one, vsync is on.
        _display.SetVsync(failure.has_value());
        return !failure;
    }

    std::string SystemName() const override { return _connection ? _connection->SystemName() : std::string(); }

    HeadsetState BeginFrame() override {
        if (!_session && _nextReconnection.HasPassed()) Reconnect();

        _state.FrameSeconds = 0;
        // Controls start at rest each frame, in case the session does not fill them. Poses are
        // left alone and keep their last value.
        for (ControllerState& controller : _state.Controllers) controller.Controls = {};
        UseSession([&] { _session->BeginFrame(_state); });
        // Read after UseSession, which may just have dropped the session, so the loss is reported
        // in the same frame.
        _state.IsLost = !_session;
        // Without a running session nothing else here waits, and the caller's loop would spin.
        if (!_session || !_session->IsRunning()) std::this_thread::sleep_for(IdleFrame);
        return _state;
    }

    void EndFrame() override {
        // Stays false when the session does not ask for a picture, or fails before the eyes are
        // drawn.
        bool isWindowDrawn = false;
        UseSession([&] { _session->EndFrame([&](std::span<View> eyes) { isWindowDrawn = DrawEyes(eyes); }); });
        // The window stays alive while nobody wears the headset.
        if (!isWindowDrawn && !_state.IsMounted && !_display.IsMinimised()) {
            _graphics.DrawToWindow(_display.Width(), _display.Height());
            isWindowDrawn = true;
        }
        if (isWindowDrawn) _display.Present();
    }

    void Vibrate(HandSide hand, float amplitude, float hertz, float seconds) override {
        if (_session && _session->IsRunning()) _session->Controllers().Vibrate(hand, amplitude, hertz, seconds);
    }
    void SetFoveation(FoveationLevel level, bool dynamic) override {
        if (_session) _session->Tuning().SetFoveation(level, dynamic);
    }
    std::vector<float> RefreshRates() const override {
        return _session ? _session->Tuning().RefreshRates() : std::vector<float>();
    }
    float RefreshRate() const override { return _session ? _session->Tuning().RefreshRate() : 0; }
    bool RequestRefreshRate(float hertz) override { return _session && _session->Tuning().RequestRefreshRate(hertz); }

private:
    /// A failure lets go of the runtime altogether, and is returned in words.
    template <class Action>
    std::optional<std::string> Attempt(Action action) {
        try {
            action();
            return {};
        } catch (const OpenXr::Failure& failure) {
            // The session was opened on the connection, so it must go first.
            _session.reset();
            _connection.reset();
            // Counted anew from each failure, so a headset that stays away is sought at most every
            // two seconds.
            _nextReconnection = Deadline(SecondsBetweenReconnections, TimeKind::Real);
            return failure.what();
        }
    }

    template <class Action>
    void UseSession(Action action) {
        const auto failure = _session ? Attempt(action) : std::nullopt;
        if (!failure) return;

        Log::Warning("{}. Waiting for the headset to come back.", *failure);
        // _state outlives the frame, so without this a lost headset would go on looking worn and
        // its controllers connected.
        _state.HasInputFocus = _state.IsMounted = false;
        for (ControllerState& controller : _state.Controllers) {
            controller.IsConnected = false;
            controller.Controls = {};
        }
    }

    void OpenSession() {
        const std::optional<GlxHandles> window = _display.NativeHandles();
        if (!window) throw OpenXr::Failure("A headset needs an X11 window");
        _session = std::make_unique<OpenXr::Session>(*_connection, *window);
    }

    // If the session cannot be opened, Attempt drops the new connection as well, so the next try
    // starts from nothing. A failure is not logged, as it can recur every two seconds.
    void Reconnect() {
        const auto failure = Attempt([&] {
            _connection.emplace();
            OpenSession();
        });
        if (!failure) Log::Info("The headset is back.");
    }

    /// The main camera stands for the head. Tells whether the window was drawn too.
    bool DrawEyes(std::span<View> eyes) {
        if (const Camera* camera = Camera::Main()) {
            for (View& eye : eyes) {
                // Places the eye, given relative to the head, in the camera's space. Without a
                // main camera the eyes keep the poses they came with.
                eye.Position = camera->Object().TransformPoint(eye.Position);
                eye.Rotation = camera->Object().Rotation() * eye.Rotation;
                eye.Near = camera->Near;
                eye.Far = camera->Far;
            }
        }
        _graphics.Draw(eyes);
        if (_display.IsMinimised()) return false;
        // Shows the last eye only; eyes must not be empty.
        _graphics.MirrorToWindow(eyes.back().Target, _display.Width(), _display.Height());
        return true;
    }

    Display& _display;
    GraphicsDevice& _graphics;
    std::optional<OpenXr::Connection> _connection;
    // Declared after the connection, so that it is destroyed before it.
    std::unique_ptr<OpenXr::Session> _session;
    HeadsetState _state;
    Deadline _nextReconnection;
};

}  // namespace

std::unique_ptr<Headset> MakeOpenXrHeadset(Display& display, GraphicsDevice& graphics) {
    return std::make_unique<OpenXrHeadset>(display, graphics);
}

}  // namespace Engine

#pragma once

#include "engine/xr/headset.h"
#include "engine/xr/xr.h"

namespace Engine {

/// A headset for tests without a display: it reports whatever `State` holds. Tests of the OpenXR client itself, and of
/// what the eyes see, use the runtime in xr_runtime/ instead.
class FakeHeadset : public Headset {
public:
    struct Vibration {
        float Amplitude = 0;
        float Seconds = 0;
    };

    /// Gives the world a worn headset with both controllers, for the boot sequence to start. The world owns it.
    static FakeHeadset& Attach(std::string systemName = "Oculus Quest2") {
        auto headset = std::make_unique<FakeHeadset>(std::move(systemName));
        FakeHeadset& attached = *headset;
        XR::Attach(std::move(headset));
        return attached;
    }
    /// The same for a test that does not boot the game.
    static FakeHeadset& AttachStarted(std::string systemName = "Oculus Quest2") {
        FakeHeadset& headset = Attach(std::move(systemName));
        XR::Connect();
        XR::Start();
        return headset;
    }

    explicit FakeHeadset(std::string systemName) : _systemName(std::move(systemName)) {
        State.HasInputFocus = State.IsMounted = true;
        State.Head = {{0, 1.65f, 0}, NoRotation, true};
        State.Controllers = {{{true, {{-0.2f, 1.3f, 0.35f}, NoRotation, true}},  //
                              {true, {{0.2f, 1.3f, 0.35f}, NoRotation, true}}}};
    }

    ControllerControls& Left() { return State.Controller(HandSide::LeftHand).Controls; }
    ControllerControls& Right() { return State.Controller(HandSide::RightHand).Controls; }

    HeadsetState State;
    bool CanStart = true;
    Vibration LeftVibration;  ///< As last asked for.
    Vibration RightVibration;
    FoveationLevel Foveation = FoveationLevel::Off;

private:
    bool Connect() override { return true; }
    bool Start() override { return CanStart; }
    std::string SystemName() const override { return _systemName; }
    HeadsetState BeginFrame() override { return State; }
    void EndFrame() override {}
    void Vibrate(HandSide hand, float amplitude, float hertz, float seconds) override {
        (hand == HandSide::LeftHand ? LeftVibration : RightVibration) = {amplitude, seconds};
    }
    void SetFoveation(FoveationLevel level, bool dynamic) override { Foveation = level; }

    std::string _systemName;
};

}  // namespace Engine

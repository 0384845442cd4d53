/*
 * Checks how the input asset maps the two controllers to game actions, snap turns, pauses and
 * vibration. Each test changes the fake headset's state and steps the world. Actions can then be
 * polled directly, while the turn and pause events are raised by Tick, which has to follow every
 * step.
 */
#include "player/input/qv_oculus_input.h"

#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "support/fake_headset.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

class HeadsetInput : public WorldTest {
protected:
    FakeHeadset& _headset = FakeHeadset::AttachStarted();
    QVOculusInput& _input = Assets::Load<QVOculusInput>("Data/Settings/OculusInput");
    Tracked _listener;
};

TEST_F(HeadsetInput, EachControlDrivesItsOwnActionAlone) {
    using Reading = bool (QVOculusInput::*)() const;
    using In = QVOculusInput;
    // Pairs the control that is held with the three readings it should drive: the first frame, the
    // hold and the release.
    const struct {
        ControllerControls left, right;
        Reading down, held, up;
    } actions[] = {
        {{.Grip = 1}, {}, &In::TeleportStartLeft, &In::TeleportPressedLeft, &In::TeleportEndLeft},
        {{}, {.Grip = 1}, &In::TeleportStartRight, &In::TeleportPressedRight, &In::TeleportEndRight},
        {{}, {.Trigger = 1}, &In::ShootDown, &In::Shoot, &In::ShootUp},
        {{.Trigger = 1}, {}, &In::SelectDown, &In::Select, &In::SelectUp},
        {{}, {.PrimaryButton = true}, &In::SuperWeaponOneStart, &In::SuperWeaponOnePressed, &In::SuperWeaponOneEnd},
        {{}, {.SecondaryButton = true}, &In::SuperWeaponTwoStart, &In::SuperWeaponTwoPressed, &In::SuperWeaponTwoEnd},
    };
    for (const auto& used : actions) {
        // Frame 0 presses, frame 1 holds and frame 2 lets go, so down is expected on frame 0, held
        // on 0 and 1, and up on 2. The release also leaves both hands empty for the next control.
        for (int frame = 0; frame < 3; ++frame) {
            const bool isHeld = frame < 2;
            _headset.Left() = isHeld ? used.left : ControllerControls();
            _headset.Right() = isHeld ? used.right : ControllerControls();
            Step();
            // Both loops go by reference over the same array, so comparing addresses tells the
            // used action from the other five; with copies they would never match.
            for (const auto& action : actions) {
                EXPECT_EQ((_input.*action.down)(), &action == &used && frame == 0);
                EXPECT_EQ((_input.*action.held)(), &action == &used && isHeld);
                EXPECT_EQ((_input.*action.up)(), &action == &used && !isHeld);
            }
            EXPECT_EQ(
                _input.AnyPressed(OVRInput::Controller::LTouch) || _input.AnyPressed(OVRInput::Controller::RTouch),
                isHeld);
        }
    }
}

TEST_F(HeadsetInput, TheStickSnapsOnceUntilItIsBackNearTheCentre) {
    std::string turns;
    _input.RotateLeft.Subscribe(&_listener, [&] { turns += "L"; });
    _input.RotateRight.Subscribe(&_listener, [&] { turns += "R"; });
    // Each text is the sum of all turns so far. 0.7 is not enough for a turn, 0.8 is. After it
    // even a full swing to -0.8 does nothing, nor does one after 0.35, because the stick counts as
    // centred again only at 0.3. From there -0.8 turns left.
    const std::pair<float, const char*> moves[] = {{0.7f, ""},   {0.8f, "R"}, {0.8f, "R"},  {-0.8f, "R"}, {0.35f, "R"},
                                                   {-0.8f, "R"}, {0.3f, "R"}, {-0.7f, "R"}, {-0.8f, "RL"}};
    for (const auto& [x, expected] : moves) {
        _headset.Right().Stick.x = x;
        Step();
        _input.Tick();
        EXPECT_EQ(turns, expected) << x;
    }
}

TEST_F(HeadsetInput, EitherPauseButtonOrBothPauseOnce) {
    int pauses = 0;
    _input.Pause.Subscribe(&_listener, [&] { ++pauses; });
    // Going straight from one button to the other counts as a new press, and both together count
    // once: 1 + 1 + 0 + 1 = 3. Each state lasts two frames to show that holding does not pause
    // again.
    for (const ControllerControls& left : std::initializer_list<ControllerControls>{
             {.SecondaryButton = true}, {.MenuButton = true}, {}, {.SecondaryButton = true, .MenuButton = true}}) {
        _headset.Left() = left;
        for (int frame = 0; frame < 2; ++frame) {
            Step();
            _input.Tick();
        }
    }
    EXPECT_EQ(pauses, 3);
}

TEST_F(HeadsetInput, AnImpulseReachesOneHandAndEndsEvenInAPause) {
    // With time standing still, the impulse has to run on unscaled time. It lasts 0.2 seconds, so
    // it is felt at 0.1 and over at 0.25.
    Time::SetScale(0);
    _input.StartVibrationImpulse(1, 0.5f, 0.2f, true);
    StepSeconds(0.1f);
    EXPECT_EQ(_headset.RightVibration.Amplitude, 0.5f);
    EXPECT_EQ(_headset.LeftVibration.Amplitude, 0);
    StepSeconds(0.15f);
    EXPECT_EQ(_headset.RightVibration.Amplitude, 0);
}

}  // namespace
}  // namespace Quorvil

/*
 * Checks how a controller component turns the raw state of its hand into button edges, clicks and
 * axis values. The fake headset is changed first and a Step lets the component read it, so edges
 * last for a single step. Which hand is read follows from the pose tracker on the same object.
 */
#include "player/controllers/xr_controller.h"

#include "support/fake_headset.h"
#include "support/world_test.h"

namespace Quorvil {
namespace {

class ControllerFeatures : public WorldTest {
protected:
    using Button = XRController::Button;
    using Axis1D = XRController::Axis1D;

    XRController& RightHand() {
        return Spawn("{PoseTracker: {Source: RightHand}, XRController: {}}").Require<XRController>();
    }

    // Attached as the fixture is built, so a headset is already running when a test spawns its
    // controller.
    FakeHeadset& _headset = FakeHeadset::AttachStarted();
};

TEST_F(ControllerFeatures, WaitsForTheControllerOfItsOwnHand) {
    _headset.State.Controller(HandSide::RightHand).IsConnected = false;
    XRController& hand = RightHand();
    Step();
    // Without a connected controller no feature is known yet. The component has to keep looking,
    // since the controller turns up only after the first step.
    EXPECT_FALSE(hand.Can(Button::PrimaryButton));

    _headset.State.Controller(HandSide::RightHand).IsConnected = true;
    _headset.Right() = {.Stick = {0.5f, -1}, .PrimaryButton = true};
    Step();
    EXPECT_TRUE(hand.GetDown(Button::PrimaryButton));
    EXPECT_EQ(hand.Get(XRController::Axis2D::Primary2DAxis), Vec2(0.5f, -1));
    EXPECT_FALSE(hand.Can(Button::Secondary2DAxisClick));
    // The features found are logged once, when the controller appears.
    EXPECT_EQ(CountLogged("PrimaryButton  Boolean, PrimaryTouch  Boolean"), 1);

    hand.Vibrate(0.4f, 0.1f);
    EXPECT_EQ(_headset.RightVibration.Amplitude, 0.4f);
}

TEST_F(ControllerFeatures, ButtonsAndTriggersGiveEdgesAndClicks) {
    XRController& hand = RightHand();
    // The press begins between 0.5 and 0.6: a trigger at 0.5 is still up, at 0.6 it goes down.
    // Down and up each last one frame, and at 0.2 the click arrives together with the up, which is
    // why frame.up is expected twice. The trigger read as a button and as an axis must agree
    // throughout.
    const struct {
        float trigger;
        bool down, held, up;
    } frames[] = {{0.5f, false, false, false},
                  {0.6f, true, true, false},
                  {1, false, true, false},
                  {0.2f, false, false, true},
                  {0, false, false, false}};
    for (const auto& frame : frames) {
        _headset.Right().Trigger = frame.trigger;
        Step();
        const auto expected = std::tuple(frame.down, frame.held, frame.up, frame.up);
        const auto button = Button::TriggerButton;
        const auto axis = Axis1D::Trigger;
        EXPECT_EQ(std::tuple(hand.GetDown(button), hand.Get(button), hand.GetUp(button), hand.GetClick(button)),
                  expected);
        EXPECT_EQ(std::tuple(hand.GetDown(axis), hand.GetPressed(axis), hand.GetUp(axis), hand.GetClick(axis)),
                  expected);
        EXPECT_EQ(hand.Get(axis), frame.trigger);
    }
}

TEST_F(ControllerFeatures, StillWorksAfterBeingSwitchedOffAndOn) {
    XRController& hand = RightHand();
    // This step lets the component find its controller first, so that switching it off has
    // something to lose.
    Step();
    hand.SetEnabled(false);
    hand.SetEnabled(true);
    _headset.Right().SecondaryButton = true;
    Step();
    EXPECT_TRUE(hand.Get(Button::SecondaryButton));
}

}  // namespace
}  // namespace Quorvil

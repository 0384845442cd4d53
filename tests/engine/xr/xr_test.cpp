/*
 * Drives the XR layer and the OVRInput calls on top of it, first with no headset at all and then
 * with a fake one. A test writes controls straight into the fake's state, takes a Step so that the
 * frame picks them up, and then reads the buttons back. What counts as a press or release
 * therefore depends on the steps between two writes, and a control stays held until a test clears
 * it.
 */
#include "engine/xr/xr.h"

#include "engine/xr/ovr_input.h"
#include "support/fake_headset.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Xr = WorldTest;
using Button = OVRInput::Button;
using Controller = OVRInput::Controller;

// With nothing attached, vibration, foveation and drawing must simply do nothing. The head has to
// keep its authored height of 2, so a tracker without a pose may not write a zero over it.
TEST_F(Xr, WithoutAHeadsetNothingStartsAndNothingMoves) {
    SceneObject& head = Spawn("{Position: [0, 2, 0], PoseTracker: {Source: Head}}");
    EXPECT_FALSE(XR::Connect());
    EXPECT_FALSE(XR::Start());
    OVRInput::Vibrate(1, 1);
    XR::SetFoveation(FoveationLevel::High, true);
    Step();
    XR::DrawFrame();

    EXPECT_FALSE(XR::HasInputFocus());
    EXPECT_FALSE(OVRInput::Get(Button::Any));
    EXPECT_EQ(XR::Model(), HeadsetModel::None);
    EXPECT_TRUE(IsNear(head.Position(), {0, 2, 0}));
}

TEST_F(Xr, TheModelComesFromTheSystemsName) {
    // The name may be wrapped in other text, differ in case or have a space before the digit.
    // "Quest 3" contains the word Quest and must still not pass for the first model.
    const std::pair<const char*, HeadsetModel> cases[] = {
        {"Oculus Quest", HeadsetModel::Quest},
        {"Oculus Quest2", HeadsetModel::Quest2},
        {"Streamed: QUEST 2 (USB)", HeadsetModel::Quest2},
        {"Quest 3", HeadsetModel::Other},
        {"", HeadsetModel::Other},
    };
    for (const auto& [name, model] : cases) {
        Restart();
        FakeHeadset::AttachStarted(name);
        EXPECT_EQ(XR::Model(), model) << name;
    }
}

TEST_F(Xr, VirtualButtonsFollowTheControllerSelector) {
    const struct {
        HandSide hand;
        ControllerControls controls;
        // onPair is the button reported when no controller is named, onOwn the one reported when
        // the hand's own controller is asked. The left PrimaryButton is Three in the pair but One
        // on LTouch.
        Button onPair, onOwn;
    } cases[] = {
        {HandSide::RightHand, {.PrimaryButton = true}, Button::One, Button::One},
        {HandSide::RightHand, {.SecondaryButton = true}, Button::Two, Button::Two},
        {HandSide::LeftHand, {.PrimaryButton = true}, Button::Three, Button::One},
        {HandSide::LeftHand, {.SecondaryButton = true}, Button::Four, Button::Two},
        {HandSide::LeftHand, {.MenuButton = true}, Button::Start, Button::Start},
        {HandSide::LeftHand, {.Trigger = 1}, Button::PrimaryIndexTrigger, Button::PrimaryIndexTrigger},
        {HandSide::RightHand, {.Trigger = 1}, Button::SecondaryIndexTrigger, Button::PrimaryIndexTrigger},
        {HandSide::RightHand, {.Grip = 1}, Button::SecondaryHandTrigger, Button::PrimaryHandTrigger},
        {HandSide::RightHand, {.Stick = {0, -1}}, Button::SecondaryThumbstickDown, Button::PrimaryThumbstickDown},
    };
    FakeHeadset& headset = FakeHeadset::AttachStarted();
    for (const auto& c : cases) {
        // Without this, the control of the case before would still be held and light up a second
        // button.
        headset.Left() = headset.Right() = {};
        headset.State.Controller(c.hand).Controls = c.controls;
        Step();
        const bool isLeft = c.hand == HandSide::LeftHand;
        // Walks the values below Any, so a control that lights up its own button and another one
        // fails too.
        for (int i = 0; i < static_cast<int>(Button::Any); ++i) {
            const auto button = static_cast<Button>(i);
            EXPECT_EQ(OVRInput::Get(button), button == c.onPair) << i;
            EXPECT_EQ(OVRInput::Get(button, isLeft ? Controller::LTouch : Controller::RTouch), button == c.onOwn) << i;
        }
        EXPECT_FALSE(OVRInput::Get(Button::Any, isLeft ? Controller::RTouch : Controller::LTouch));
    }
}

TEST_F(Xr, EdgesLastOneFrameAndAnySeesEachNewPress) {
    FakeHeadset& headset = FakeHeadset::AttachStarted();
    headset.Right().PrimaryButton = true;
    Step();
    EXPECT_TRUE(OVRInput::GetDown(Button::One));
    Step();
    EXPECT_FALSE(OVRInput::GetDown(Button::Any));

    // PrimaryButton is still held here. Any must look for a new press on each button, since
    // "something is held" was already true a frame ago.
    headset.Right().Grip = 1;
    Step();
    EXPECT_TRUE(OVRInput::GetDown(Button::Any));

    headset.Right().PrimaryButton = false;
    Step();
    EXPECT_TRUE(OVRInput::GetUp(Button::One));
    Step();
    EXPECT_FALSE(OVRInput::GetUp(Button::One));
}

}  // namespace
}  // namespace Engine

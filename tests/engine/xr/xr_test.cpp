#include "engine/xr/xr.h"

#include "engine/xr/ovr_input.h"
#include "support/fake_headset.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using Xr = WorldTest;
using Button = OVRInput::Button;
using Controller = OVRInput::Controller;

TEST_F(Xr, WithoutAHeadsetNothingStartsAndNothingMoves) {
    SceneObject& head = Spawn("{Position: [0, 2, 0], TrackedPoseDriver: {Source: Head}}");
    EXPECT_FALSE(XR::InitializeLoader());
    EXPECT_FALSE(XR::StartSubsystems());
    OVRInput::SetControllerVibration(1, 1);
    XR::SetFoveation(FoveationLevel::High, true);
    Step();
    XR::DrawFrame();

    EXPECT_FALSE(XR::HasInputFocus());
    EXPECT_FALSE(OVRInput::Get(Button::Any));
    EXPECT_EQ(XR::GetSystemHeadsetType(), SystemHeadset::None);
    EXPECT_TRUE(IsNear(head.Position(), {0, 2, 0}));
}

TEST_F(Xr, TheModelComesFromTheSystemsName) {
    const std::pair<const char*, SystemHeadset> cases[] = {
        {"Oculus Quest", SystemHeadset::Quest},
        {"Oculus Quest2", SystemHeadset::Quest2},
        {"Streamed: QUEST 2 (USB)", SystemHeadset::Quest2},
        {"Quest 3", SystemHeadset::Other},
        {"", SystemHeadset::Other},
    };
    for (const auto& [name, model] : cases) {
        Restart();
        FakeHeadset::AttachStarted(name);
        EXPECT_EQ(XR::GetSystemHeadsetType(), model) << name;
    }
}

TEST_F(Xr, VirtualButtonsFollowTheControllerSelector) {
    const struct {
        XRNode hand;
        ControllerControls controls;
        Button onPair, onOwn;
    } cases[] = {
        {XRNode::RightHand, {.PrimaryButton = true}, Button::One, Button::One},
        {XRNode::RightHand, {.SecondaryButton = true}, Button::Two, Button::Two},
        {XRNode::LeftHand, {.PrimaryButton = true}, Button::Three, Button::One},
        {XRNode::LeftHand, {.SecondaryButton = true}, Button::Four, Button::Two},
        {XRNode::LeftHand, {.MenuButton = true}, Button::Start, Button::Start},
        {XRNode::LeftHand, {.Trigger = 1}, Button::PrimaryIndexTrigger, Button::PrimaryIndexTrigger},
        {XRNode::RightHand, {.Trigger = 1}, Button::SecondaryIndexTrigger, Button::PrimaryIndexTrigger},
        {XRNode::RightHand, {.Grip = 1}, Button::SecondaryHandTrigger, Button::PrimaryHandTrigger},
        {XRNode::RightHand, {.Stick = {0, -1}}, Button::SecondaryThumbstickDown, Button::PrimaryThumbstickDown},
    };
    FakeHeadset& headset = FakeHeadset::AttachStarted();
    for (const auto& c : cases) {
        headset.Left() = headset.Right() = {};
        headset.State.Controller(c.hand).Controls = c.controls;
        Step();
        const bool isLeft = c.hand == XRNode::LeftHand;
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

/*
 * Checks the player's rig in menus: pointing and clicking with mouse, gamepad or tracked hands,
 * looking, flying, and the fade that blocks clicks. Open loads a scene with a rig and one button
 * and counts that button's clicks. The tests then feed input, step a few frames and read the rig.
 * A fake headset has to be attached before Open for the rig to use hands instead of the crosshair.
 */
#include "core/scenes/vr_fader.h"
#include "engine/canvas/controls/button.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/effects/line_renderer.h"
#include "player/controller_line.h"
#include "player/ui_player.h"
#include "support/fake_headset.h"
#include "support/game_test.h"

namespace Quorvil {
namespace {

class MenuRig : public GameTest {
protected:
    /// A rig that faces +X from (1, 0, 2), with a button two metres ahead of it.
    void Open(std::string_view with = "{}") {
        // The project context has to be loaded before the scene that relies on it.
        QVProjectContext::Load();
        LoadScene("Menu", fmt::format(R"(
Children:
  Rig: {{Extends: Prefabs/Player/MenuRig, Position: [1, 0, 2], Rotation: [0, 90, 0], With: {}}}
  Menu:
    Extends: Prefabs/Widgets/Canvas
    Position: [3, 1.7, 2]
    Rotation: [0, 90, 0]
    Children:
      Button: {{Extends: Prefabs/Widgets/Button, With: {{Key: button.yes}}}}
)",
                                      with));
        Rig = Scenes::Find<UIPlayer>();
        Scenes::Find<Button>()->Clicked.Subscribe(Rig.Get(), [this] { ++Clicks; });
        Step(3);
    }

    // The extra steps give the press and its release time to reach the button.
    void Tap(InputButton button) {
        InputFeed::Tap(button);
        Step(3);
    }
    // A click takes a press and a release, so the trigger goes to 1 and back to 0. The hand is
    // passed by reference because the headset is read during the steps.
    void Pull(ControllerControls& hand) {
        for (const float trigger : {1.0f, 0.0f}) {
            hand.Trigger = trigger;
            Step(2);
        }
    }
    float Yaw() const { return Rig->CameraTransform().EulerAngles().y; }
    static bool Shines(const ControllerLine& line) {
        return line.Object().Require<LineRenderer>().IsActiveAndEnabled();
    }

    Ref<UIPlayer> Rig;
    int Clicks = 0;
};

TEST_F(MenuRig, TheCrosshairLiesOnWhatMouseAndGamepadClick) {
    Open();
    EXPECT_TRUE(Rig->RightLine->Reticle->IsActive());
    EXPECT_FALSE(Shines(*Rig->RightLine));
    EXPECT_TRUE(IsNear(Rig->RightLine->Reticle->Position(), {3, 1.7f, 2}, 0.001f));
    Tap(MouseButton::Left);
    Tap(GamepadButton::South);
    EXPECT_EQ(Clicks, 2);

    InputFeed::MoveMouse({0, 100});
    Step();
    const Ray gaze = Rig->CameraTransform().ForwardRay();
    // Off the button the crosshair still has to lie on the line of sight, and the same click now
    // misses.
    EXPECT_LT(Angle(Rig->RightLine->Reticle->Position() - gaze.Origin, gaze.Direction), 0.05f);
    Tap(MouseButton::Left);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(MenuRig, LookingIsTheSameAtAnyFrameRate) {
    for (const int rate : {30, 144}) {
        Restart();
        Open();
        for (int frame = 0; frame < rate; ++frame) {
            // The moves add up to 300 units in one second at either rate: 10 per frame at 30,
            // about 2.1 at 144. They turn the rig by 30 degrees, 0.1 for each unit.
            InputFeed::MoveMouse({300.0f / static_cast<float>(rate), 0});
            // A gamepad press among the mouse moves must not cost any of the turn.
            if (frame == 5) InputFeed::Tap(GamepadButton::RightTrigger);
            Step(1, 1.0f / static_cast<float>(rate));
        }
        EXPECT_NEAR(Yaw(), 90 + 30, 0.01f) << rate;

        InputFeed::SetStick(GamepadStick::Right, {1, 0});
        // One second of full stick turns by 144 degrees. Unlike the mouse, it has to be scaled by
        // the frame time.
        Step(rate, 1.0f / static_cast<float>(rate));
        EXPECT_NEAR(Yaw(), 120 + 144, 0.1f) << rate;
    }
}

TEST_F(MenuRig, FlightAndLookKeepWithinTheirLimits) {
    Open("{CanMove: true, Pitch: 20}");
    EXPECT_NEAR(Rig->CameraTransform().EulerAngles().x, 20, 0.01f);
    // At 0.1 degrees a unit this would pitch by 500 degrees; the look stops at 80.
    InputFeed::MoveMouse({0, -5000});
    InputFeed::Press(Key::W);
    InputFeed::Press(Key::R);
    StepSeconds(5);
    EXPECT_NEAR(Rig->CameraTransform().EulerAngles().x, 80, 0.01f);
    // From (1, 0, 2) the rig flies along its heading and upwards until it is held at x = 6.5 and
    // height 3.
    EXPECT_TRUE(IsNear(Rig->Position(), {6.5f, 3, 2}, 0.001f));

    Tap(Key::Tab);
    EXPECT_FALSE(Input::IsCursorLocked());
    Tap(MouseButton::Left);
    EXPECT_TRUE(Input::IsCursorLocked());
}

TEST_F(MenuRig, TheHandThatPressedLastPoints) {
    FakeHeadset& headset = FakeHeadset::Attach();
    // Raises the left ray to the button's height of 1.7, so that the pull below can hit it.
    headset.State.Controller(HandSide::LeftHand).Aim.Position = {0, 1.7f, 0};
    Open();
    Pull(headset.Right());
    EXPECT_TRUE(Shines(*Rig->RightLine) && !Shines(*Rig->LeftLine));

    // Forgets what the right hand's pull clicked, so that the count below belongs to the left
    // hand.
    Clicks = 0;
    // Any button, not just the trigger, hands the pointing over.
    headset.Left().PrimaryButton = true;
    Step(2);
    EXPECT_TRUE(Shines(*Rig->LeftLine) && !Shines(*Rig->RightLine));
    Pull(headset.Left());
    EXPECT_EQ(Clicks, 1);

    headset.State.HasInputFocus = false;
    Step(2);
    EXPECT_FALSE(Shines(*Rig->LeftLine));
}

TEST_F(MenuRig, ARigWithoutLasersNeverShowsOne) {
    FakeHeadset& headset = FakeHeadset::Attach();
    Open("{HideAll: true}");
    Pull(headset.Right());
    EXPECT_FALSE(Shines(*Rig->LeftLine) || Shines(*Rig->RightLine) || Rig->RightLine->Reticle->IsActive());
}

TEST_F(MenuRig, NothingCanBeClickedFromAFadeOutUntilTheFadeIn) {
    Open();
    // The scene opens dark, and the few steps in Open have barely begun the fade-in.
    EXPECT_GT(VRFader::Instance()->CurrentAlpha(), 0.9f);
    StepSeconds(VRFader::FadeDuration());
    EXPECT_EQ(VRFader::Instance()->CurrentAlpha(), 0);

    VRFader::FadeOut();
    Tap(MouseButton::Left);
    StepSeconds(VRFader::FadeDuration());
    EXPECT_EQ(VRFader::Instance()->CurrentAlpha(), 1);
    EXPECT_EQ(Clicks, 0);

    VRFader::FadeIn();
    // The click counts although the screen is still almost black: what blocks it is the fade-out,
    // not the darkness.
    Tap(MouseButton::Left);
    EXPECT_EQ(Clicks, 1);
}

}  // namespace
}  // namespace Quorvil

/*
 * Feeds raw device changes in and checks what the game reads from them, both directly and through
 * actions read from data. Changes wait in a feed until a step takes them over, so nothing is
 * visible before the next frame. A control changes at most once a frame, which keeps quick taps
 * from being lost.
 */
#include "engine/input/input.h"

#include "engine/assets/fields.h"
#include "engine/input/input_action.h"
#include "engine/input/input_feed.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using InputTest = WorldTest;

InputAction ReadAction(std::string_view yaml) {
    return ReadValue<InputAction>(DataNode::Parse(yaml, "action"));
}

TEST_F(InputTest, QuickChangesAreAllSeenInOrder) {
    // Two taps need four frames: down, up, down, up. The Escape queued behind them shares the
    // fourth frame, as it is a different control. Its repeat causes no second press, and it stays
    // held.
    InputFeed::Tap(MouseButton::Left);
    InputFeed::Tap(MouseButton::Left);
    InputFeed::Press(Key::Escape);
    InputFeed::Press(Key::Escape);  // The keyboard's own repeat.

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        if (Input::WentDown(MouseButton::Left)) seen += "down";
        if (Input::WentUp(MouseButton::Left)) seen += "up";
        if (Input::WentDown(Key::Escape)) seen += "+escape";
        seen += ' ';
    }
    EXPECT_EQ(seen, "down up down up+escape  ");
    EXPECT_TRUE(Input::AnyHeld());
    EXPECT_FALSE(Input::AnyWentDown());
}

TEST_F(InputTest, ButtonActionsFollowPressAndRelease) {
    for (const bool onRelease : {false, true}) {
        InputAction shoot = ReadAction(
            fmt::format("{{TriggerOnRelease: {}, Bindings: [Mouse/Left, Gamepad/RightTrigger]}}", onRelease));
        std::string heard;
        // The action owns these subscriptions, including the one on the shared signal, so the
        // first round's listener is gone in the second.
        shoot.Started.Subscribe(&shoot, [&] { heard += "started;"; });
        shoot.Canceled.Subscribe(&shoot, [&] { heard += "canceled;"; });
        Input::ActionPerformed().Subscribe(&shoot, [&](auto&, auto device) { heard += std::string(device) + ";"; });
        shoot.Enable();
        // Enabling twice must not make the action report twice.
        shoot.Enable();

        InputFeed::Press(GamepadButton::RightTrigger);
        Step();
        EXPECT_TRUE(shoot.Triggered());
        EXPECT_EQ(shoot.CurrentPhase(), InputActionPhase::Performed);

        InputFeed::Tap(MouseButton::Left);  // The trigger still holds the action.
        // Two frames are needed to see both halves of the tap.
        Step(2);
        EXPECT_FALSE(shoot.Triggered());

        InputFeed::ReleaseAll(InputDevice::Gamepad);
        Step();
        // Letting go triggers the action again only if it is set to trigger on release, but it is
        // cancelled either way, and the device is not announced a second time.
        EXPECT_EQ(shoot.Triggered(), onRelease);
        EXPECT_EQ(shoot.CurrentPhase(), InputActionPhase::Waiting);

        shoot.Disable();
        InputFeed::Tap(MouseButton::Left);
        Step(2);
        EXPECT_EQ(heard, "Game Controller;started;canceled;");
    }
}

TEST_F(InputTest, ValueActionsAndAxesTakeTheStrongestBinding) {
    InputAction move = ReadAction(R"(
Bindings:
  - {Up: Keyboard/W, Down: Keyboard/S, Left: Keyboard/A, Right: Keyboard/D}
  - {Control: Gamepad/LeftStick, DeadZone: 0.2})");
    move.Enable();

    // The stick's length is about 0.14, which is inside the dead zone of 0.2.
    InputFeed::SetStick(GamepadStick::Left, {0.1f, 0.1f});
    Step();
    EXPECT_EQ(move.ReadVector(), Vec2(0));

    InputFeed::SetStick(GamepadStick::Left, {0, -0.6f});
    Step();
    // What is left beyond the dead zone is stretched to the full range: (0.6 - 0.2) / (1 - 0.2) is
    // 0.5.
    EXPECT_NEAR(move.ReadVector().y, -0.5f, 1e-5f);
    EXPECT_LT(Input::Axis("Vertical"), -0.4f);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);

    InputFeed::Press(Key::W);
    InputFeed::Press(Key::A);
    Step();
    // The keys give a vector of length 1, which beats the stick's 0.5. A diagonal is shortened to
    // that length, while the two named axes each keep their full value.
    EXPECT_TRUE(IsNear(Vec3(move.ReadVector(), 0), Normalized({-1, 1, 0})));
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
}

TEST_F(InputTest, MouseMovesAddUpAndLastOneFrame) {
    InputAction look = ReadAction("Bindings: [Mouse/Delta]");
    look.Enable();
    InputFeed::MoveMouse({3, 1});
    InputFeed::MoveMouse({4, 1});
    // The moves of one frame are summed to (7, 2); without new ones the next frame reads zero.
    Step();
    EXPECT_EQ(look.ReadVector(), Vec2(7, 2));
    Step();
    EXPECT_EQ(look.ReadVector(), Vec2(0));
}

TEST_F(InputTest, BadBindingsAreRejected) {
    // An unknown key, a binding without a control, and a single control mixed with a direction.
    for (const char* binding : {"Keyboard/Hyper", "{Scale: 2}", "{Control: Mouse/Left, Up: Keyboard/W}"}) {
        EXPECT_THROW(ReadAction(fmt::format("Bindings: [{}]", binding)), DataError) << binding;
    }
}

}  // namespace
}  // namespace Engine

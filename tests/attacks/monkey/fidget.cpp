/*
 * Draws from the dice to change the input of the keys, mouse, gamepad or test headset, and puts it
 * back at rest on request. A twitch first picks the desk, a hand or the headset, and the chosen
 * branch then draws what to change there. No record is kept here: the state lives in the input
 * system and in the headset's fields, so a change lasts until a later twitch or a calm undoes it.
 * The branches share one sequence of draws, so an added or removed draw alters everything that
 * follows under the same seed.
 */
#include "attacks/monkey/fidget.h"

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

namespace Quorvil::Attacks {
namespace {

// Used both to release one device at random and to release them all in Calm.
constexpr InputDevice Devices[] = {InputDevice::Keyboard, InputDevice::Mouse, InputDevice::Gamepad};
/// The buttons that mean something to the game, and so deserve more than their share.
constexpr InputButton Favourites[] = {MouseButton::Left,
                                      MouseButton::Left,
                                      MouseButton::Right,
                                      MouseButton::Middle,
                                      Key::Q,
                                      Key::E,
                                      Key::Escape,
                                      Key::Backspace,
                                      Key::Enter,
                                      Key::Space,
                                      Key::Tab,
                                      Key::W,
                                      Key::A,
                                      Key::S,
                                      Key::D,
                                      Key::R,
                                      Key::F};
constexpr float FarthestFlick = 400;  // Pixels.
constexpr float ArmsLength = 0.8f;

// Asks the input system instead of remembering, so a button that ReleaseAll has let go of is
// pressed next, not released again.
void Toggle(InputButton button) {
    Input::IsHeld(button) ? InputFeed::Release(button) : InputFeed::Press(button);
}

void Flip(bool& state) {
    state = !state;
}

}  // namespace

void Fidget::Twitch() {
    // The null test comes first, since everything below dereferences the headset. With one, a
    // tenth of the twitches go to the desk, 15% (9/10 of 1/6) to the headset and 75% to a hand.
    if (!_headset || _dice.OneIn(10)) return TwitchDesk();
    if (_dice.OneIn(6)) return TwitchHeadset();
    TwitchHand(_dice.OneIn(2) ? _headset->Left : _headset->Right);
}

void Fidget::TwitchDesk() {
    switch (_dice.Range(0, 10)) {
        case 0: return Toggle(InputButton::FromIndex(_dice.Range(0, static_cast<int>(InputButton::Count))));
        case 1: return Toggle(static_cast<GamepadButton>(_dice.Range(0, static_cast<int>(GamepadButton::Count))));
        case 2: return InputFeed::SetStick(_dice.OneIn(2) ? GamepadStick::Left : GamepadStick::Right, Tilt());
        case 3: return InputFeed::MoveMouse(Tilt() * FarthestFlick);
        case 4: return InputFeed::SetMousePosition(Tilt() * FarthestFlick + FarthestFlick);
        // Shifted so that no coordinate is negative: a tilt of -1 gives 0, and 1 gives 800.
        case 5: return InputFeed::TurnWheel(_dice.Range(-3.0f, 3.0f));
        case 6: return InputFeed::ReleaseAll(_dice.Pick(Devices));
        case 7: return InputFeed::Tap(_dice.Pick(Favourites));
        default: return Toggle(_dice.Pick(Favourites));
    }
}

void Fidget::TwitchHand(XrRuntime::TestController& hand) {
    switch (_dice.Range(0, 12)) {
        // The unit direction is shortened by a second draw: a Value of 0.5 puts the hand 0.4 from
        // the head.
        case 0: hand.Aim.Position = _headset->Head.Position + _dice.OnUnitSphere() * ArmsLength * _dice.Value(); break;
        case 1: hand.Aim.Rotation = Turn(); break;
        case 2: hand.Aim = _headset->Head; break;
        case 3: hand.Stick = Tilt(); break;
        case 4: hand.Grip = _dice.Value(); break;
        case 5: Flip(hand.LowerButton); break;
        case 6: Flip(hand.UpperButton); break;
        case 7: Flip(hand.MenuButton); break;
        case 8: Flip(_dice.OneIn(2) ? hand.StickClick : hand.ThumbOnLowerButton); break;
        // The choice yields the field itself, which becomes true in two draws of three, so a lost
        // hand comes back by itself.
        case 9: (_dice.OneIn(2) ? hand.IsTracked : hand.IsConnected) = !_dice.OneIn(3); break;
        // A pulled trigger is let go entirely. Otherwise the root favours firm pulls: 0.25 becomes
        // 0.5.
        default: hand.Trigger = hand.Trigger > 0 ? 0 : std::sqrt(_dice.Value());
    }
}

void Fidget::TwitchHeadset() {
    // Drawn before the switch, even for the cases that ignore it. Two draws in three are no
    // mishap, and these repair what an earlier one broke.
    const bool mishap = _dice.OneIn(3);
    switch (_dice.Range(0, 6)) {
        case 0: _headset->Head.Position = Vectors::Up + _dice.OnUnitSphere(); break;
        case 1: _headset->Head.Rotation = Turn(); break;
        case 2: _headset->IsHeadTracked = !mishap; break;
        case 3: _headset->IsWorn = !mishap; break;
        case 4: _headset->IsSystemMenuOpen = mishap; break;
        default: _headset->IsAsleep = mishap && _dice.OneIn(4);  // Seldom: the game idles in real time then.
    }
}

/// As often at rest or at the stop as in between.
Vec2 Fidget::Tilt() {
    // Braces evaluate their elements from left to right, so x is drawn before y and a seed gives
    // the same tilt again.
    const auto axis = [this] { return _dice.OneIn(2) ? _dice.Range(-1.0f, 1.0f) : float(_dice.Range(-1, 2)); };
    return Vec2{axis(), axis()};
}

/// Straight up and straight down are where headings break.
Quat Fidget::Turn() {
    // An axis is -1, 0 or 1 in half of the draws, so about a third of the pitches are exactly 90
    // degrees up or down.
    const Vec2 tilt = Tilt();
    return Euler(90 * tilt.x, 180 * tilt.y, _dice.OneIn(4) ? _dice.Range(0.0f, 360.0f) : 0);
}

// The desk devices are released before the test for a headset, as they are in use without one too.
void Fidget::Calm() {
    for (const InputDevice device : Devices) InputFeed::ReleaseAll(device);
    if (!_headset) return;
    _headset->Head.Position.y = XrRuntime::TestHeadset::StandingEyeHeight;
    // Naming Aim alone keeps the pose and sets every other field of the controller to its default.
    _headset->Left = {.Aim = _headset->Left.Aim};
    _headset->Right = {.Aim = _headset->Right.Aim};
    _headset->IsHeadTracked = _headset->IsWorn = true;
    _headset->IsSystemMenuOpen = _headset->IsAsleep = false;
}

}  // namespace Quorvil::Attacks

/*
 * Answers the game's input questions from configurable actions, with teleport fixed to the middle
 * mouse button. Presses and releases are derived from an action's trigger and its phase, so no
 * state is kept between frames for them. The one thing remembered is the last device, which
 * OnActionPerformed sets and which decides both how Look scales its value and which sensitivity
 * applies.
 */
#pragma once

#include "core/input/i_input.h"
#include "engine/assets/asset.h"
#include "engine/input/input.h"
#include "engine/input/input_action.h"

namespace Quorvil {

enum class DeviceType { Controller, MouseAndKeyboard };

/// The flat screen's input: keyboard, mouse and gamepad. Most bindings are in its data.
class QVNonVRInput : public Asset, public IInput {
public:
    void Describe(Fields& fields) override;

    // There are no separate hands on a flat screen, so the controller argument is ignored and any
    // input counts.
    bool AnyDown(OVRInput::Controller controller) const override { return Input::AnyWentDown(); }
    bool AnyPressed(OVRInput::Controller controller) const override { return Input::AnyHeld(); }

    bool TeleportPressedLeft() const override { return Input::IsHeld(MouseButton::Middle); }
    bool TeleportStartLeft() const override { return Input::WentDown(MouseButton::Middle); }
    bool TeleportEndLeft() const override { return Input::WentUp(MouseButton::Middle); }
    // Both hands share one button, so code that asks about either hand gets the same answer, and
    // code that asks about both sees two teleports at once.
    bool TeleportPressedRight() const override { return TeleportPressedLeft(); }
    bool TeleportStartRight() const override { return TeleportStartLeft(); }
    bool TeleportEndRight() const override { return TeleportEndLeft(); }

    bool Shoot() const override { return IsHeld(_shoot); }
    bool ShootDown() const override { return WentDown(_shoot); }
    bool ShootUp() const override { return WentUp(_shoot); }
    bool Select() const override { return NonVRDown(); }
    bool SelectDown() const override { return Input::WentDown(MouseButton::Left); }
    bool SelectUp() const override { return NonVRUp(); }

    bool SuperWeaponOnePressed() const override { return IsHeld(_superweaponA); }
    bool SuperWeaponOneStart() const override { return WentDown(_superweaponA); }
    bool SuperWeaponOneEnd() const override { return WentUp(_superweaponA); }
    bool SuperWeaponTwoPressed() const override { return IsHeld(_superweaponB); }
    bool SuperWeaponTwoStart() const override { return WentDown(_superweaponB); }
    bool SuperWeaponTwoEnd() const override { return WentUp(_superweaponB); }

    // Movement is read as the actions' current values, with no scaling by frame time; the caller
    // has to apply that.
    Vec2 Horizontal() const override { return _horizontal.ReadVector(); }
    float Vertical() const override { return _vertical.ReadFloat(); }
    /// This frame's share of the turn, in units of `CurrentSensitivity`.
    Vec2 Look() const override;

    // Must run before the actions are read, since it enables them. It can be repeated.
    void Initialize() override;
    void Tick() override;

    // The button that presses what the crosshair is on.
    bool NonVRDown() const { return WentDown(_submit); }
    bool NonVRUp() const { return WentUp(_submit); }
    bool NonVRHeld() const { return IsHeld(_submit); }

    DeviceType CurrentDevice() const { return _currentDevice; }
    // Multiply Look by this to get degrees. A mouse movement of 30 pixels at 0.1 turns the view by
    // 3 degrees; a fully tilted stick at 1 turns it by 60 degrees a second.
    float CurrentSensitivity() const {
        return _currentDevice == DeviceType::Controller ? ControllerSensitivity : MouseSensitivity;
    }

    float MouseSensitivity = 0.1f;    ///< Degrees a pixel.
    float MouseSmoothing = 1;         ///< 1 is direct; more spreads a turn over frames.
    float ControllerSensitivity = 1;  ///< Degrees in a sixtieth of a second, at full tilt.

private:
    // The three tests below rest on the phase: Performed means down, and every other phase counts
    // as up.
    static bool IsHeld(const InputAction& action) { return action.CurrentPhase() == InputActionPhase::Performed; }
    // A trigger alone does not tell a press from a release, so the phase decides. For one action
    // the two tests cannot both be true at the same moment.
    static bool WentDown(const InputAction& action) { return action.Triggered() && IsHeld(action); }
    static bool WentUp(const InputAction& action) { return action.Triggered() && !IsHeld(action); }

    void OnActionPerformed(const InputAction& action, std::string_view deviceName);

    InputAction _horizontal;
    InputAction _vertical;
    InputAction _look;
    InputAction _shoot;
    InputAction _submit;
    InputAction _pause;
    InputAction _superweaponA;
    InputAction _superweaponB;
    // Until the first action arrives, Look is scaled as a stick and the stick's sensitivity
    // applies.
    DeviceType _currentDevice = DeviceType::Controller;
    Subscription _performedActions;
};

}  // namespace Quorvil

/*
 * Maps the game's questions directly onto OVRInput, so held, pressed and released states come from
 * the library and not from this class. Pausing and snap turns are the exception: Tick emits them
 * as events. The class also owns the vibration object to which it hands all haptic calls.
 */
#pragma once

#include "core/input/i_input.h"
#include "engine/assets/asset.h"
#include "player/haptics/ovr_vibration.h"

namespace Quorvil {

/// The headset's input. Grips teleport, the right trigger fires and the left one selects, A and B are the
/// superweapons, Y or the menu button pauses, the right stick turns and the left one moves.
class QVOculusInput : public Asset, public IInput {
public:
    bool AnyDown(OVRInput::Controller controller) const override;
    bool AnyPressed(OVRInput::Controller controller) const override;

    // With no controller named, OVRInput takes primary as the left hand and secondary as the
    // right, which is how the two grips are told apart here.
    bool TeleportPressedLeft() const override { return OVRInput::Get(Button::PrimaryHandTrigger); }
    bool TeleportStartLeft() const override { return OVRInput::GetDown(Button::PrimaryHandTrigger); }
    bool TeleportEndLeft() const override { return OVRInput::GetUp(Button::PrimaryHandTrigger); }
    bool TeleportPressedRight() const override { return OVRInput::Get(Button::SecondaryHandTrigger); }
    bool TeleportStartRight() const override { return OVRInput::GetDown(Button::SecondaryHandTrigger); }
    bool TeleportEndRight() const override { return OVRInput::GetUp(Button::SecondaryHandTrigger); }

    // With one Touch controller named, primary means that controller's own trigger. That is why
    // firing and selecting ask for the same button and differ only in the hand.
    bool Shoot() const override { return OVRInput::Get(Button::PrimaryIndexTrigger, RTouch); }
    bool ShootDown() const override { return OVRInput::GetDown(Button::PrimaryIndexTrigger, RTouch); }
    bool ShootUp() const override { return OVRInput::GetUp(Button::PrimaryIndexTrigger, RTouch); }
    bool Select() const override { return OVRInput::Get(Button::PrimaryIndexTrigger, LTouch); }
    bool SelectDown() const override { return OVRInput::GetDown(Button::PrimaryIndexTrigger, LTouch); }
    bool SelectUp() const override { return OVRInput::GetUp(Button::PrimaryIndexTrigger, LTouch); }

    // No controller is named here, so One and Two are the right hand's A and B; naming the left
    // one would make them X and Y.
    bool SuperWeaponOnePressed() const override { return OVRInput::Get(Button::One); }
    bool SuperWeaponOneStart() const override { return OVRInput::GetDown(Button::One); }
    bool SuperWeaponOneEnd() const override { return OVRInput::GetUp(Button::One); }
    bool SuperWeaponTwoPressed() const override { return OVRInput::Get(Button::Two); }
    bool SuperWeaponTwoStart() const override { return OVRInput::GetDown(Button::Two); }
    bool SuperWeaponTwoEnd() const override { return OVRInput::GetUp(Button::Two); }

    Vec2 Horizontal() const override { return OVRInput::Get(OVRInput::Axis2D::PrimaryThumbstick, LTouch); }
    // The headset offers no input for moving up or down.
    float Vertical() const override { return 0; }
    // The view follows the head, and stick turns arrive through RotateLeft and RotateRight, so
    // there is no continuous look to report.
    Vec2 Look() const override { return Vec2(0); }

    void Initialize() override {}
    void Tick() override;

    void SetVibration(float frequency, float amplitude, bool rightHand) override;
    void StartVibrationImpulse(float frequency, float amplitude, float duration, bool rightHand) override;
    void DisableVibration(bool rightHand) override;

private:
    using Button = OVRInput::Button;
    using enum OVRInput::Controller;

    // Held by value, so it lives exactly as long as this asset. Its impulse timers are registered
    // on it.
    OVRVibration _vibration;
    bool _hasSnapped = false;  ///< The stick must come back near its centre before the next snap, either way.
};

}  // namespace Quorvil
